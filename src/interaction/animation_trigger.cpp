/*
 * Each call becomes a routine of its own that sleeps first and touches the animator afterwards.
 */
#include "interaction/animation_trigger.h"

namespace lifetrail {

// The name is taken by value because the routine outlives the call; a reference could dangle after
// the wait.
Routine AnimationTrigger::WaitAndTrigger(std::string triggerName) {
    co_await Seconds(_animationStartDelay);
    _animator->SetTrigger(triggerName);
}

LT_REGISTER_COMPONENT(AnimationTrigger, Component) {
    field("_animationStartDelay", &AnimationTrigger::_animationStartDelay).range(0, 60).unit("s")
        .doc("wait before the trigger is set");
    method("TriggerAnimation", &AnimationTrigger::TriggerAnimation);
}

}  // namespace lifetrail
