/*
 * Control passes between Update, which steers the agent and starts an attack, and two chained
 * routines, JumpOverTarget and, after a miss, GetUpAndMove. _isJumping marks whose turn it is:
 * while it is set Update does nothing, and GetUpAndMove clears it. The agent is off during the
 * lunge and the jump because those move the transform directly.
 */
#include "scenario/chase/chaser.h"

#include "segments/event_listener.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {

const int kBlend = Animator::StringToHash("Blend");
const int kJumpTrigger = Animator::StringToHash("JumpTrigger");
const int kInjuredTrigger = Animator::StringToHash("InjuredTrigger");
const int kRunTrigger = Animator::StringToHash("RunTrigger");

constexpr float kIndicatorBlinkTime = 0.7f;
constexpr int kIndicatorFlashes = 8;
constexpr float kWindUpTime = 0.5f;
constexpr float kCatchDistance = 0.8f;
constexpr float kAttackCooldown = 2;
constexpr float kGetUpSpeed = 1;
constexpr float kInjuredReach = 1;  // beyond the jump start distance
constexpr float kInjuredTime = 2;
constexpr float kRunUpTime = 2;
constexpr float kRunUpAcceleration = 1.75f;

}  // namespace

void ChaseTarget::Awake() { _agent = GetComponent<NavMeshAgent>(); }

void ChaseTarget::Caught() {
    FireCallback();
    // The stop is given while the agent is still on. JumpOverTarget keeps the same order and
    // reverses it after a miss.
    _agent->SetIsStopped(true);
    _agent->SetEnabled(false);
}

void Chaser::Awake() {
    _agent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
}

void Chaser::EnableChasing() {
    _agent->SetEnabled(true);
    _canChase = true;
}

void Chaser::StopChasing() {
    _agent->SetIsStopped(true);
    SetEnabled(false);
    // Update no longer runs to write Blend, so without this the last running value would stay.
    _animator->SetFloat(kBlend, 0);
}

float Chaser::DistanceToTarget() const { return Distance(transform().position(), _targetTransform->position()); }

void Chaser::Update() {
    if (_isJumping || !_canChase) return;
    _agent->SetDestination(_targetTransform->position());
    _animator->SetFloat(kBlend, _agent->speed);
    // Only the attack waits for the cooldown; the steering above goes on.
    if (Time::time() < _nextDistanceCheckTime) return;
    if (DistanceToTarget() <= _jumpStartDistance) {
        _isJumping = true;
        StartRoutine(JumpOverTarget());
    }
}

Routine Chaser::JumpOverTarget() {
    _indicator->gameObject().SetActive(true);
    // The blink is set for 0.7 s but the sign is hidden after the 0.5 s wind-up, so it is cut
    // short.
    OwnedBy(*this, Tween::ToColor(*_indicator, Color::White(), kIndicatorBlinkTime))
        .SetEase(Ease::Flash, kIndicatorFlashes);
    _agent->SetIsStopped(true);
    _agent->SetEnabled(false);

    // Wind-up: a short lunge at the target, steering after it.
    float elapsed = 0;
    while (elapsed < kWindUpTime) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        // Aimed anew each frame, and before the step, because the step goes along the chaser's own
        // forward axis. At agent speed 4 the lunge covers about 2 units.
        transform().LookAt(*_targetTransform);
        transform().Translate(vec3::forward * (_agent->speed * dt));
        co_await NextFrame();
    }

    _indicator->gameObject().SetActive(false);
    transform().LookAt(*_targetTransform);
    _animator->SetTrigger(kJumpTrigger);
    // Unlike the lunge, the jump keeps this direction to its end, so a target that swerves can
    // escape. For the speed below, a start distance of 3, a target speed of 4 and a 0.5 s jump
    // give (3 + 2) / 0.5 = 10 units/s.
    _jumpDirection = Normalize(_targetTransform->position() - transform().position());

    // The jump covers the start distance plus the way the target runs meanwhile.
    const float jumpSpeed = (_jumpStartDistance + _targetMoveSpeed * _animationTime) / _animationTime;
    elapsed = 0;
    while (elapsed < _animationTime) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        transform().Translate(_jumpDirection * (jumpSpeed * dt), Space::World);
        // Checked after each step, so a catch ends the jump early. That path leaves the agent off
        // and skips the cooldown and the get-up.
        if (DistanceToTarget() < kCatchDistance) {
            CatchTarget();
            co_return;
        }
        co_await NextFrame();
    }

    _agent->SetEnabled(true);
    _agent->SetIsStopped(false);
    // Counted from the end of the jump, so the get-up uses part of it: after 1.5 s of getting up,
    // 0.5 s remain.
    _nextDistanceCheckTime = Time::time() + kAttackCooldown;
    StartRoutine(GetUpAndMove());
}

void Chaser::CatchTarget() {
    Ref<ChaseTarget> target = _targetTransform->gameObject().GetComponent<ChaseTarget>();
    target->Caught();
    Ref<EventListener> listener = GetComponent<EventListener>();
    // The listener is stopped before the chaser's own callback fires, so it is no longer listening
    // when the handlers run.
    listener->StopListening();
    FireCallback();
    SetEnabled(false);  // _isJumping stays set: the chase is over
}

Routine Chaser::GetUpAndMove() {
    _agent->speed = kGetUpSpeed;
    // With a start distance of 3 the reach is 4. A target farther off than that skips both the
    // injured animation and the wait.
    const float injuredReach = _jumpStartDistance + kInjuredReach;
    if (DistanceToTarget() <= injuredReach) _animator->SetTrigger(kInjuredTrigger);
    float elapsed = 0;
    while (DistanceToTarget() <= injuredReach && elapsed <= kInjuredTime) {
        // Update is still held back by _isJumping, so the routine must steer the agent itself.
        _agent->SetDestination(_targetTransform->position());
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }

    _animator->SetTrigger(kRunTrigger);
    // From here Update steers again, side by side with the loop below, which changes only the
    // speed.
    _isJumping = false;
    // Picks up speed from a walk; the authored speed is not restored.
    elapsed = 0;
    while (elapsed <= kRunUpTime) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        // Scaled by frame time, so the gain does not depend on the frame rate: from 1 it reaches
        // about 1 + 1.75 x 2 = 4.5 units/s.
        _agent->speed += kRunUpAcceleration * dt;
        co_await NextFrame();
    }
}

LT_REGISTER_COMPONENT(ChaseTarget, ConditionOutput) { method("Caught", &ChaseTarget::Caught); }

LT_REGISTER_COMPONENT(Chaser, ConditionOutput) {
    field("_targetTransform", &Chaser::_targetTransform).doc("carries a ChaseTarget");
    field("_targetMoveSpeed", &Chaser::_targetMoveSpeed).range(0, 50).unit("units/s")
        .doc("speed the target is assumed to run during the jump");
    field("_jumpStartDistance", &Chaser::_jumpStartDistance).range(0, 50).unit("m").doc("the attack starts this close");
    field("_animationTime", &Chaser::_animationTime).range(0, 10).unit("s").doc("length of the jump");
    field("_indicator", &Chaser::_indicator).doc("shown from the attack until the jump");
    method("EnableChasing", &Chaser::EnableChasing);
    method("StopChasing", &Chaser::StopChasing);
}

}  // namespace lifetrail
