/*
 * Cycle flips the collider after each of two alternating waits. The timers are therefore two
 * halves of a period, not an on time and an off time: which half has the collider on depends on
 * its state when the cycle starts.
 */
#include "scenario/props/gaizer.h"

namespace lifetrail {

void Gaizer::OnEnable() { Log("on enable"); }

void Gaizer::Start() {
    // SetActiveState relies on this reference, so Start must have run before it is called.
    _collider = GetComponent<Collider>();
    Log("start");
}

void Gaizer::FireRoutine() { StartRoutine(Cycle()); }

Routine Gaizer::Cycle() {
    for (;;) {
        co_await Seconds(_particleTimer);
        SetActiveState();
        co_await Seconds(_activateTimer);
        SetActiveState();
    }
}

void Gaizer::SetActiveState() { _collider->SetEnabled(!_collider->enabled()); }

LT_REGISTER_COMPONENT(Gaizer, Component) {
    field("_particleTimer", &Gaizer::_particleTimer).range(0, 60).unit("s").doc("time until the collider switches");
    field("_activateTimer", &Gaizer::_activateTimer).range(0, 60).unit("s").doc("time until it switches back");
    method("FireRoutine", &Gaizer::FireRoutine);
    method("SetActiveState", &Gaizer::SetActiveState);
}

}  // namespace lifetrail
