/*
 * Checks the listed runners against the catcher's reach every frame and hands each one caught to a
 * delayed tag routine. The same template serves both games and differs only in the runner type.
 */
#include "scenario/chase/runner_catchers.h"

#include <algorithm>

namespace lifetrail {

namespace {
constexpr float kTagDelay = 0.3f;
}  // namespace

template <class Runner>
void RunnerCatcher<Runner>::Update() {
    // The loop walks a copy because a catch erases from _runners, which would invalidate the
    // iteration.
    _runnersThisFrame = _runners;
    for (const Ref<Runner>& runner : _runnersThisFrame) {
        if (Distance(runner->transform().position(), transform().position()) > _tagDistance || !runner->enabled())
            continue;
        FireCallback();
        StopAllRoutines();
        // The routine takes its own Ref, since the copy being walked is overwritten next frame,
        // long before the 0.3 s are over.
        StartRoutine(WaitAndTag(runner));
        _runners.erase(std::find(_runners.begin(), _runners.end(), runner));
    }
}

template <class Runner>
Routine RunnerCatcher<Runner>::WaitAndTag(Ref<Runner> runner) {
    transform().LookAt(runner->transform().position());
    co_await Seconds(kTagDelay);
    runner->Tag();
}

// The template's bodies are in this source file, so each runner type in use has to be instantiated
// here.
template class RunnerCatcher<TagRunner>;
template class RunnerCatcher<RobberRunner>;

LT_REGISTER_COMPONENT(Tagger, ConditionOutput) {
    field("_tagDistance", static_cast<float Tagger::*>(&Tagger::_tagDistance));
    field("_runners", static_cast<std::vector<Ref<TagRunner>> Tagger::*>(&Tagger::_runners));
}

LT_REGISTER_COMPONENT(RobberCatcher, ConditionOutput) {
    field("_tagDistance", static_cast<float RobberCatcher::*>(&RobberCatcher::_tagDistance));
    field("_runners", static_cast<std::vector<Ref<RobberRunner>> RobberCatcher::*>(&RobberCatcher::_runners));
}

}  // namespace lifetrail
