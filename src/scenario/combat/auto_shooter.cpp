/*
 * Turns joystick input and target deaths into aiming and shots. Update chooses between
 * AimAtNearest, when the stick rests and targets remain, and facing the model forward again.
 * AimAtNearest picks the target, turns the model and starts FireWithDelay, which spawns the muzzle
 * flash and the bullet after the delay. Health death events shrink _targets through
 * RemoveTargetFromList. _currentState records whether the last trigger was for firing or moving,
 * so that MoveTrigger is set once per change.
 */
#include "scenario/combat/auto_shooter.h"

#include <algorithm>

#include "player/player_ragdoll.h"
#include "scenario/combat/bullet.h"
#include "scenario/combat/facing.h"
#include "scenario/combat/spawning.h"

namespace lifetrail {

const int AutoShooter::FireTrigger = Animator::StringToHash("FireTrigger");
const int AutoShooter::MoveTrigger = Animator::StringToHash("MoveTrigger");

void AutoShooter::Awake() {
    const PlayerRagdoll* ragdoll = GetComponent<PlayerRagdoll>();
    // The puppet rig keeps the character's animator on its second child.
    _animator = ragdoll && ragdoll->UsesNewRagdollSystem() ? transform().GetChild(1).gameObject().GetComponent<Animator>()
                                                           : GetComponent<Animator>();
    _joystick = FindFirstObjectByType<FloatingJoystick>();
    // Connected here rather than in Start, so a target that dies between the two is already off
    // the list when Start looks at it.
    for (const Ref<Health>& target : _targets)
        _subscriptions.push_back(target->OnDeath.Connect(this, &AutoShooter::RemoveTargetFromList));
}

void AutoShooter::Start() {
    if (_targets.empty()) {
        LogError("combat: AutoShooter on '" + gameObject().Path() + "': no targets; it will not shoot");
        SetEnabled(false);
        return;
    }
    // AimAtNearest reads _targetTransform in its first comparison, so it must point at some target
    // before the first Update.
    _targetTransform = &_targets.front()->transform();
    _currentState = ShooterState::Move;
}

void AutoShooter::Update() {
    // Just the aiming and the start of new shots stop here; a FireWithDelay already running does
    // not look at _canShoot.
    if (!_canShoot) return;
    if (Magnitude(_joystick->Direction()) == 0 && !_targets.empty()) {
        AimAtNearest();
        return;
    }
    // Reached when the player steers or no target is left. The state check keeps MoveTrigger from
    // being set again on each frame of walking.
    if (_currentState == ShooterState::Fire) {
        _currentState = ShooterState::Move;
        _animator->SetTrigger(MoveTrigger);
    }
    _playerModel->SetLocalRotation(Identity());  // the model faces the way the character walks
}

// Measures every listed target against the one aimed at. At the start _targetTransform is the
// first target but _currentTarget is empty: with targets at 4 and 7 m none is strictly nearer, so
// the first is adopted below and shot at from the next frame. With 7 and 4 m the loop takes the
// second and may fire at once.
void AutoShooter::AimAtNearest() {
    const Vector3 own = transform().position();
    for (const Ref<Health>& target : _targets) {
        // Strictly nearer only: of two at the same distance the one aimed at stays.
        if (Distance(target->transform().position(), own) < Distance(_targetTransform->position(), own)) {
            _currentTarget = target;
            _targetTransform = &target->transform();
        }
    }
    // By identity: a dead handle must not match an empty one.
    const bool aimedIsListed = std::any_of(_targets.begin(), _targets.end(),
                                           [this](const Ref<Health>& t) { return t.Id() == _currentTarget.Id(); });
    // Also the way on after a kill: the dead target has left the list, but _targetTransform still
    // holds its place, so farther targets do not win the loop. Taking the front entry gives the
    // next frame a listed target to compare with.
    if (!aimedIsListed) {
        _currentTarget = _targets.front();
        _targetTransform = &_targets.front()->transform();  // aimed at from the next frame on
        return;
    }
    if (Distance(_targetTransform->position(), own) > _shootingDistance) return;
    FacePoint(*_playerModel, _targetTransform->position());
    const float now = Time::time();
    // With _fireRate 0.5, a shot begun at time 10 allows the next at 10.5. The model keeps turning
    // to the target in between.
    if (now < _nextFireTime) return;
    _currentState = ShooterState::Fire;
    _nextFireTime = now + _fireRate;
    _animator->SetTrigger(FireTrigger);
    StartRoutine(FireWithDelay());
}

Routine AutoShooter::FireWithDelay() {
    co_await Seconds(_fireDelay);
    Fire();
}

void AutoShooter::Fire() {
    FireCallback();
    const Transform& spawnPoint = *_bulletSpawnPoint;
    SpawnForStage(_muzzleParticle, spawnPoint, spawnPoint.rotation(), transform());
    GameObject& shot = SpawnForStage(_bulletTemplate, spawnPoint, Identity(), transform());
    // The target's position is read now, after _fireDelay, so the bullet heads for where the
    // current target stands when it leaves, not where it stood at the trigger.
    SpawnedComponent<Bullet>(shot).Launch(_targetTransform->position(), _bulletSpeed);
}

void AutoShooter::RemoveTargetFromList(Health& health) {
    std::erase_if(_targets, [&](const Ref<Health>& t) { return t == &health; });
    if (!_targets.empty()) return;
    // Setting the state together with the trigger keeps Update from setting MoveTrigger a second
    // time.
    _currentState = ShooterState::Move;
    _animator->SetTrigger(MoveTrigger);
}

LT_REGISTER_COMPONENT(AutoShooter, ConditionOutput) {
    field("_targets", &AutoShooter::_targets).doc("the enemies it may shoot; dead ones are removed");
    field("_playerModel", &AutoShooter::_playerModel).doc("turned to aim");
    field("_bulletSpawnPoint", &AutoShooter::_bulletSpawnPoint);
    field("_bulletTemplate", &AutoShooter::_bulletTemplate).doc("content path of a template with a Bullet");
    field("_muzzleParticle", &AutoShooter::_muzzleParticle).doc("content path of the muzzle flash's template");
    field("_shootingDistance", &AutoShooter::_shootingDistance).range(0, 100).unit("m")
        .doc("it shoots at targets this close");
    field("_fireRate", &AutoShooter::_fireRate).range(0, 10).unit("s").doc("time between shots (0: every frame it may)");
    field("_fireDelay", &AutoShooter::_fireDelay).range(0, 5).unit("s").doc("from the fire animation to the bullet");
    field("_bulletSpeed", &AutoShooter::_bulletSpeed).range(0, 100).unit("units/s").doc("speed of the hero's bullets");
    method("EnableShooting", &AutoShooter::EnableShooting);
    method("DisableShooting", &AutoShooter::DisableShooting);
}

}  // namespace lifetrail
