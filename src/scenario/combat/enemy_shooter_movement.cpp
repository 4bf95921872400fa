/*
 * Walks an enemy into shooting range and holds it there while it fires. EnableMovement starts the
 * work and the death of either Health ends it through StopShooter. Update moves between Moving and
 * Shooting by distance alone and passes the shots to the EnemyShooter on the same object, which
 * keeps the fire rate.
 */
#include "scenario/combat/enemy_shooter_movement.h"

#include "scenario/combat/enemy_shooter.h"

namespace lifetrail {

namespace {

constexpr float kAggroedChaseDistance = 999;  // once aggroed, the shooter follows anywhere
constexpr float kHoldBand = 1;                // stops this much inside _shootDistance

}  // namespace

const int EnemyShooterMovement::MoveTrigger = Animator::StringToHash("MoveTrigger");
const int EnemyShooterMovement::Blend = Animator::StringToHash("Blend");

void EnemyShooterMovement::Awake() {
    _targetTransform = &_targetHealthComponent->transform();
    _enemyShooter = GetComponent<EnemyShooter>();
    _navMeshAgent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
    _subscriptions.push_back(_targetHealthComponent->OnDeath.Connect(this, &EnemyShooterMovement::StopShooter));
    _subscriptions.push_back(Ref<Health>(GetComponent<Health>())->OnDeath.Connect(this, &EnemyShooterMovement::StopShooter));
}

void EnemyShooterMovement::Start() { _state = ShooterState::Moving; }

void EnemyShooterMovement::EnableMovement() {
    _navMeshAgent->SetEnabled(true);
    _isActive = true;
}

void EnemyShooterMovement::StopShooter(Health&) {
    _isActive = false;
    if (_navMeshAgent->isOnNavMesh()) _navMeshAgent->SetIsStopped(true);
}

void EnemyShooterMovement::Update() {
    NavMeshAgent& agent = *_navMeshAgent;
    // Set before the activity check, so the walk animation follows the agent's real speed down to
    // zero after StopShooter as well.
    _animator->SetFloat(Blend, Magnitude(agent.velocity()));
    const float d = Distance(_targetTransform->position(), transform().position());
    if (!_isActive || d > _chaseDistance) return;

    if (_state == ShooterState::Moving) {
        _chaseDistance = kAggroedChaseDistance;
        agent.SetDestination(_targetTransform->position());
        // Stopping and leaving use different distances, so the enemy does not flicker between
        // states at the edge. With _shootDistance 10 it stops at 9 or nearer and walks again
        // beyond 10; at 9.5 a walking enemy walks on and a standing one keeps shooting.
        if (d <= _shootDistance - kHoldBand) {
            agent.SetIsStopped(true);
            _state = ShooterState::Shooting;
        }
    }
    // Tested after the Moving block, so the first shot can fall in the frame in which the enemy
    // stops. Fire is called each frame here and limits itself.
    if (_state == ShooterState::Shooting && d <= _shootDistance) _enemyShooter->Fire(*_targetTransform);
    if (_state == ShooterState::Shooting && d > _shootDistance) {
        _state = ShooterState::Moving;
        _animator->SetTrigger(MoveTrigger);
        // The agent moves off towards its last destination; the next Update, now in Moving, renews
        // it.
        agent.SetIsStopped(false);
    }
}

LT_REGISTER_COMPONENT(EnemyShooterMovement, Component) {
    field("_targetHealthComponent", &EnemyShooterMovement::_targetHealthComponent);
    field("_chaseDistance", &EnemyShooterMovement::_chaseDistance).range(0, 1000).unit("m")
        .doc("it chases the player this close");
    field("_shootDistance", &EnemyShooterMovement::_shootDistance).range(0, 100).unit("m")
        .doc("it stops and shoots this close");
    method("EnableMovement", &EnemyShooterMovement::EnableMovement);
}

}  // namespace lifetrail
