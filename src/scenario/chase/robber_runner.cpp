/*
 * Alternates between a watching routine and a flight leg, each of which starts the other when it
 * ends.
 */
#include "scenario/chase/robber_runner.h"

namespace lifetrail {

void RobberRunner::EnableAI() {
    _agent->SetEnabled(true);
    StartRoutine(DistanceCheckToChaser());
}

Routine RobberRunner::DistanceCheckToChaser() {
    for (;;) {
        if (ChaserIsNear()) {
            if (std::optional<Vector3> point = GetRandomDirection()) {
                StartRoutine(SetDestinationPoint(*point));
                // The watch ends here because CheckAfterLeg starts a new one; without a flight
                // point it goes on and searches again next frame.
                co_return;
            }
        }
        co_await NextFrame();
    }
}

void RobberRunner::Tag() {
    FireCallback();
    StopAllRoutines();
    SetEnabled(false);
}

LT_REGISTER_COMPONENT(RobberRunner, FleeingRunner) {
    method("EnableAI", &RobberRunner::EnableAI);
    method("Tag", &RobberRunner::Tag);
}

}  // namespace lifetrail
