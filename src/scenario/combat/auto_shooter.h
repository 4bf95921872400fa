#pragma once
// AutoShooter: the player's gun. While the player does not steer (the joystick reads exactly
// zero) it aims _playerModel at the nearest living target within _shootingDistance and fires
// every _fireRate seconds: "FireTrigger" at once, the bullet _fireDelay later. Steering turns the
// model back to the way the character walks; a shot already begun still leaves. Dead targets
// leave the list; with none left the shooter goes back to moving.
// A shooter given no targets at all logs one error line on its first frame and does nothing.

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/ui/floating_joystick.h"
#include "player/health.h"

namespace lifetrail {

class AutoShooter : public ConditionOutput {
    LT_REFLECT(AutoShooter);

public:
    enum class ShooterState { Fire = 0, Move = 1 };

    static const int FireTrigger, MoveTrigger;

    void EnableShooting() { _canShoot = true; }
    /// Freezes the shooter in its current pose and state.
    void DisableShooting() { _canShoot = false; }
    /// The death handler of every target.
    void RemoveTargetFromList(Health& health);

    ShooterState CurrentState() const { return _currentState; }
    Ref<Health> CurrentTarget() const { return _currentTarget; }
    size_t TargetCount() const { return _targets.size(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    void AimAtNearest();
    Routine FireWithDelay();
    void Fire();

    std::vector<Ref<Health>> _targets;  // the enemies it may shoot; dead ones are removed
    Ref<Transform> _playerModel;        // turned to aim
    Ref<Transform> _bulletSpawnPoint;
    std::string _bulletTemplate;  // content path of a template with a Bullet
    std::string _muzzleParticle;  // content path of the muzzle flash's template
    float _shootingDistance = 0;
    float _fireRate = 0;   // seconds between shots
    float _fireDelay = 0;  // seconds from the fire animation to the bullet
    float _bulletSpeed = 0;

    bool _canShoot = true;
    ShooterState _currentState = ShooterState::Move;
    Ref<Animator> _animator;
    Ref<FloatingJoystick> _joystick;  // the scene's, found on creation
    Ref<Transform> _targetTransform;  // aimed at
    Ref<Health> _currentTarget;       // aimed at; empty at first
    float _nextFireTime = 0;
};

}  // namespace lifetrail
