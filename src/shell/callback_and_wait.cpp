/*
 * Plays timed callback steps one after another.
 */
#include "shell/callback_and_wait.h"

namespace lifetrail {

// The list is taken by value so the routine owns its copy while suspended; a reference could
// dangle during a wait.
Routine CallbackAndWait::PlaySteps(std::vector<CallbackAndWait> steps) {
    for (const CallbackAndWait& step : steps) {
        step._callback.Invoke();  // each call gets a fresh, empty event record
        co_await Seconds(step._waitTime);
    }
}

LT_REGISTER_RECORD(CallbackAndWait) {
    field("_callback", &CallbackAndWait::_callback).doc("the step's calls; may be empty");
    field("_waitTime", &CallbackAndWait::_waitTime).range(0, 600).unit("s")
        .doc("after the callback, before the next step");
}

}  // namespace lifetrail
