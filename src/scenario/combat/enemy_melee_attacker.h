#pragma once
// EnemyMeleeAttacker: an enemy that walks to its target on the navigation mesh and strikes it at
// close range. It waits until EnableMovement; once the target comes within _chaseDistance it
// follows it for good; within _attackDistance it stops and swings every _attackSpeed seconds.
// A swing deals its hit 1.1 s after it began, and only to a target then within 1.6 units.
// Either Health dying (the target's or its own) stops it for good.

#include <vector>

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/scene/trail_renderer.h"
#include "player/health.h"

namespace lifetrail {

class EnemyMeleeAttacker : public Component {
    LT_REFLECT(EnemyMeleeAttacker);

public:
    enum class AttackerState { Moving = 0, Attacking = 1 };

    static const int Blend, AttackTrigger, MoveTrigger;
    /// How near the target must be when the blow lands, whatever _attackDistance is.
    static constexpr float kHitReach = 1.6f;

    /// Switches the agent on and starts the pursuit.
    void EnableMovement();
    /// The death handler of both Health components.
    void StopAttacker(Health& dummyComponent);

    AttackerState State() const { return _state; }
    float ChaseDistance() const { return _chaseDistance; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    Routine WaitAndTryToAttack();
    void ShowTrail(bool shown);

    Ref<Health> _targetHealthComponent;
    float _chaseDistance = 0;   // aggro radius; 999 once aggroed
    float _attackDistance = 0;  // stops and attacks within this
    float _attackSpeed = 0;     // seconds between two attacks

    bool _isActive = false;
    Ref<Transform> _targetTransform;
    Ref<NavMeshAgent> _navMeshAgent;
    Ref<Animator> _animator;
    AttackerState _state = AttackerState::Moving;
    Ref<TrailRenderer> _lineRend;  // the weapon's swing trail, may be absent
    float _nextAttackTime = 0;
};

}  // namespace lifetrail
