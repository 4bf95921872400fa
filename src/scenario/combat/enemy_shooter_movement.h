#pragma once
// EnemyShooterMovement: walks an EnemyShooter towards its target on the navigation mesh and makes
// it fire. Active from creation; once the target comes within _chaseDistance it is followed for
// good. It stops and shoots once within _shootDistance - 1 and walks on only when the target is
// beyond _shootDistance: the unit between keeps it from flickering between the two. Either Health
// dying (the target's or its own) stops it for good.

#include <vector>

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player/health.h"

namespace lifetrail {

class EnemyShooter;

class EnemyShooterMovement : public Component {
    LT_REFLECT(EnemyShooterMovement);

public:
    enum class ShooterState { Moving = 0, Shooting = 1 };

    static const int MoveTrigger, Blend;

    /// Switches the agent on and lets the shooter pursue.
    void EnableMovement();
    /// The death handler of both Health components.
    void StopShooter(Health& dummyComponent);

    ShooterState State() const { return _state; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    Ref<Health> _targetHealthComponent;
    float _chaseDistance = 0;  // aggro radius; 999 once aggroed
    float _shootDistance = 0;

    bool _isActive = true;
    Ref<Transform> _targetTransform;
    Ref<EnemyShooter> _enemyShooter;  // on its own object
    Ref<NavMeshAgent> _navMeshAgent;
    Ref<Animator> _animator;
    ShooterState _state = ShooterState::Moving;
};

}  // namespace lifetrail
