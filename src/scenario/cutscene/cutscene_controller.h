#pragma once
// CutsceneController: a scripted scene as a list of steps, each a designer callback followed by a
// wait. The steps' callbacks drive actors and bullet spawners; the cutscene is over when the last
// step's wait has passed. Starting it again during a run starts a second, independent run.

#include <vector>

#include "shell/callback_and_wait.h"
#include "shell/game.h"

namespace lifetrail {

class CutsceneController : public Component {
    LT_REFLECT(CutsceneController);

public:
    void StartCutscene() { StartRoutine(CallbackAndWait::PlaySteps(_callbacks)); }

private:
    std::vector<CallbackAndWait> _callbacks;
};

}  // namespace lifetrail
