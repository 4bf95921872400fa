#pragma once
// CallbackAndWait: one step of a timed list of designer callbacks (cutscenes author such lists).
// Playing a list fires each step's callback in list order and then waits its _waitTime.

#include <vector>

#include "shell/game.h"

namespace lifetrail {

struct CallbackAndWait {
    DesignerCallback _callback;  // may be empty
    float _waitTime = 0;         // scaled seconds after the callback, before the next step

    /// Plays the steps; run it on the component that owns the list, so it stops with it.
    static Routine PlaySteps(std::vector<CallbackAndWait> steps);
};

}  // namespace lifetrail
