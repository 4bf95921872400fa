#pragma once
// The catchers of the tag and robber games, on the player's character. Every frame each runner
// still in _runners that is within _tagDistance and enabled is caught: the catcher fires its
// callback at once, drops any tag still pending (stops all its routines), turns to the runner and
// tags it 0.3 s later. A caught runner leaves the list, so it is tagged at most once.

#include <vector>

#include "scenario/chase/robber_runner.h"
#include "scenario/chase/tag_runner.h"
#include "segments/condition_output.h"

namespace lifetrail {

template <class Runner>
class RunnerCatcher : public ConditionOutput {
protected:
    void Update() override;

    float _tagDistance = 0;               // reach
    std::vector<Ref<Runner>> _runners;    // not yet caught

private:
    Routine WaitAndTag(Ref<Runner> runner);

    std::vector<Ref<Runner>> _runnersThisFrame;  // the walk's copy, reused every frame
};

class Tagger : public RunnerCatcher<TagRunner> {
    LT_REFLECT(Tagger);
};

class RobberCatcher : public RunnerCatcher<RobberRunner> {
    LT_REFLECT(RobberCatcher);
};

}  // namespace lifetrail
