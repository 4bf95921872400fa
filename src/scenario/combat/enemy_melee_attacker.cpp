/*
 * Runs a two-state melee fighter: Moving steers the agent to the target, Attacking holds it still
 * and starts swings. EnableMovement opens Update, and StopAttacker, connected to both deaths in
 * Awake, closes it again. Update measures the distance once per frame and lets it, with the shared
 * _nextAttackTime, decide on chasing, striking or resuming the walk. The blow itself is timed by
 * the routine WaitAndTryToAttack, which runs beside Update.
 */
#include "scenario/combat/enemy_melee_attacker.h"

#include "scenario/combat/facing.h"

namespace lifetrail {

namespace {

constexpr float kAggroedChaseDistance = 999;  // once aggroed, the attacker follows anywhere
// The blow lands after the swing and a further delay: 0.55 + 0.55 = 1.1 s, plus the frame in which
// the swing loop ends.
constexpr float kSwingTime = 0.55f;
constexpr float kTrailFrom = 0.43f;
constexpr float kBlowDelay = 0.55f;

}  // namespace

const int EnemyMeleeAttacker::Blend = Animator::StringToHash("Blend");
const int EnemyMeleeAttacker::AttackTrigger = Animator::StringToHash("AttackTrigger");
const int EnemyMeleeAttacker::MoveTrigger = Animator::StringToHash("MoveTrigger");

void EnemyMeleeAttacker::Awake() {
    _targetTransform = &_targetHealthComponent->transform();
    _navMeshAgent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
    // Children are not yet active in the hierarchy while their parent wakes.
    _lineRend = GetComponentInChildren<TrailRenderer>(true);
    _subscriptions.push_back(_targetHealthComponent->OnDeath.Connect(this, &EnemyMeleeAttacker::StopAttacker));
    _subscriptions.push_back(Ref<Health>(GetComponent<Health>())->OnDeath.Connect(this, &EnemyMeleeAttacker::StopAttacker));
}

void EnemyMeleeAttacker::Start() {
    _state = AttackerState::Moving;
    ShowTrail(false);
}

void EnemyMeleeAttacker::EnableMovement() {
    _navMeshAgent->SetEnabled(true);
    _isActive = true;
}

void EnemyMeleeAttacker::StopAttacker(Health&) {
    _isActive = false;
    // The stop is asked for only while the agent stands on the mesh, as a death can also come when
    // it does not.
    if (_navMeshAgent->isOnNavMesh()) _navMeshAgent->SetIsStopped(true);
}

void EnemyMeleeAttacker::Update() {
    if (!_isActive) return;
    NavMeshAgent& agent = *_navMeshAgent;
    _animator->SetFloat(Blend, Magnitude(agent.velocity()));
    const float d = Distance(_targetTransform->position(), transform().position());
    const float now = Time::time();

    // The first time the target is in range the radius itself is widened: with _chaseDistance 10,
    // a target seen at 9 m is still followed at 50 m. While attacking, the destination is left
    // alone.
    if (d <= _chaseDistance && _state != AttackerState::Attacking) {
        _chaseDistance = kAggroedChaseDistance;
        agent.SetDestination(_targetTransform->position());
    }
    if (d <= _attackDistance) {
        agent.SetIsStopped(true);
        _state = AttackerState::Attacking;
        // _nextAttackTime serves both as the swing cooldown and as the earliest time to walk
        // again. With _attackSpeed 2, a swing at time 10 keeps the attacker in place until 12,
        // even if the target leaves at 10.5.
        if (now >= _nextAttackTime) {
            _nextAttackTime = now + _attackSpeed;
            _animator->SetTrigger(AttackTrigger);
            StartRoutine(WaitAndTryToAttack());
        }
    } else if (now >= _nextAttackTime && _state == AttackerState::Attacking) {
        // A target that stepped back is followed only once the cooldown has passed.
        _state = AttackerState::Moving;
        agent.SetIsStopped(false);
        _animator->SetTrigger(MoveTrigger);
    }
}

Routine EnemyMeleeAttacker::WaitAndTryToAttack() {
    float swing = 0;
    while (swing <= kSwingTime) {
        if (swing >= kTrailFrom) ShowTrail(true);
        swing += Time::deltaTime();
        // Turning on every frame of the swing keeps the attacker on a moving target; during the
        // delay that follows it no longer turns.
        FacePoint(transform(), _targetTransform->position());
        co_await NextFrame();
    }
    co_await Seconds(kBlowDelay);
    // The distance is measured anew when the blow lands, so a target that has moved beyond
    // kHitReach by then takes no damage.
    if (Distance(_targetTransform->position(), transform().position()) <= kHitReach) _targetHealthComponent->Damage();
    ShowTrail(false);
}

void EnemyMeleeAttacker::ShowTrail(bool shown) {
    if (TrailRenderer* trail = _lineRend.Get()) trail->SetEnabled(shown);
}

LT_REGISTER_COMPONENT(EnemyMeleeAttacker, Component) {
    field("_targetHealthComponent", &EnemyMeleeAttacker::_targetHealthComponent);
    field("_chaseDistance", &EnemyMeleeAttacker::_chaseDistance).range(0, 1000).unit("m")
        .doc("it chases the player this close");
    field("_attackDistance", &EnemyMeleeAttacker::_attackDistance).range(0, 50).unit("m")
        .doc("it stops and attacks this close");
    field("_attackSpeed", &EnemyMeleeAttacker::_attackSpeed).range(0, 10).unit("s").doc("time between two attacks");
    method("EnableMovement", &EnemyMeleeAttacker::EnableMovement);
}

}  // namespace lifetrail
