/*
 * Drives the runner as a loop of routines that meets again in DistanceCheckToChaser. With the
 * chaser near, the check starts a flight leg, and CheckAfterLeg brings control back to the check;
 * otherwise it starts the wait and a watcher beside it. MoveToPlayerRoutine is the link between
 * those two: through it the watcher can end the wait or the walk back. Tag breaks the loop by
 * stopping all routines.
 */
#include "scenario/chase/tag_runner.h"

#include "shell/owned_tween.h"

namespace lifetrail {

namespace {

constexpr float kFaceTime = 1;
constexpr float kWalkBackSpeed = 2;
constexpr float kWalkBackMargin = 0.2f;  // beyond the flee radius, where the walk back ends

}  // namespace

const int TagRunner::FallTrigger = Animator::StringToHash("FallTrigger");

void TagRunner::EnableAI() {
    _agent->SetEnabled(true);
    DistanceCheckToChaser();
}

void TagRunner::DistanceCheckToChaser() {
    if (!ChaserIsNear()) {
        MoveToPlayerRoutine = StartRoutine(WaitUntilCooldownEnds());
        return;
    }
    if (std::optional<Vector3> point = GetRandomDirection())
        StartRoutine(SetDestinationPoint(*point));
    else
        StartRoutine(CheckAgainNextFrame());
}

Routine TagRunner::CheckAgainNextFrame() {
    // The pause breaks the recursion: without it this routine and DistanceCheckToChaser would call
    // each other endlessly while no flight point is found.
    co_await NextFrame();
    DistanceCheckToChaser();
}

Routine TagRunner::WaitUntilCooldownEnds() {
    StartRoutine(DistanceCheckForSeconds(_checkCooldown));
    _rotateTween = OwnedBy(*this, Tween::LookAt(_agent->transform(), _chaserTransform->position(), kFaceTime));
    co_await Seconds(_checkCooldown);

    _agent->SetIsStopped(false);
    _agent->speed = kWalkBackSpeed;
    _agent->SetDestination(_chaserTransform->position());
    // The destination is renewed each frame because the chaser moves. With _maxCheckDistance 5 the
    // walk ends at 5.2 or nearer.
    while (Distance(transform().position(), _chaserTransform->position()) > _maxCheckDistance + kWalkBackMargin) {
        _agent->SetDestination(_chaserTransform->position());
        co_await NextFrame();
    }
    _agent->SetIsStopped(true);
    DistanceCheckToChaser();
}

Routine TagRunner::DistanceCheckForSeconds(float duration) {
    const float deadline = Time::time() + duration;
    while (Time::time() <= deadline) {
        if (ChaserIsNear()) {
            // The wait must end before the new check, or it would later walk the runner back in
            // the middle of a flight.
            StopRoutine(MoveToPlayerRoutine);
            DistanceCheckToChaser();
            co_return;
        }
        co_await NextFrame();
    }
}

void TagRunner::Tag() {
    FireCallback();
    StopAllRoutines();
    _animator->SetTrigger(FallTrigger);
    // Off the crowd the agent has no velocity left: it halts on the spot.
    _agent->SetIsStopped(true);
    _agent->SetEnabled(false);
    SetEnabled(false);
}

LT_REGISTER_COMPONENT(TagRunner, FleeingRunner) {
    field("_checkCooldown", &TagRunner::_checkCooldown).range(0, 60).unit("s")
        .doc("wait, facing the tagger, before walking back");
    method("EnableAI", &TagRunner::EnableAI);
    method("Tag", &TagRunner::Tag);
}

}  // namespace lifetrail
