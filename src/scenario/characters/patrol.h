#pragma once
// Patrol: a guard that walks one leg back and forth from the start of its segment: idle for
// _startDelay, a straight leg of _moveAmount along its facing in _patrolTime, a half turn in 1 s,
// and again, for as long as it exists and is switched on. Each start of its segment, and each EnablePatrol, starts a
// further loop.

#include <vector>

#include "platform/anim/animator.h"
#include "segments/condition_output.h"

namespace lifetrail {

class Patrol : public ConditionOutput {
    LT_REFLECT(Patrol);

public:
    /// One leg: idle, run along the current facing, turn about, then the next leg.
    void StartPatrol();
    /// A leg after _startDelay.
    void EnablePatrol();
    void StartRunAnimation() { _animator->SetTrigger("RunTrigger"); }

protected:
    void Awake() override;
    /// Its stage has ended (or it was switched off): the leg or turn under way stops where it is.
    void OnDisable() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    void Turn();

    float _moveAmount = 0;   // units, length of one leg
    float _patrolTime = 0;   // seconds, duration of one leg
    float _startDelay = 0;   // seconds of idling before each leg
    Ref<Animator> _animator; // on its own object
};

}  // namespace lifetrail
