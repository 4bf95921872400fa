#pragma once
// RobberRunner: a runner of the robber game. It watches the catcher every frame and flees leg
// after leg while the catcher is within the flee radius; it never walks back. The
// RobberCatcher's Tag() ends it.

#include "scenario/chase/fleeing_runner.h"

namespace lifetrail {

class RobberRunner : public FleeingRunner {
    LT_REFLECT(RobberRunner);

public:
    /// Switches the agent on and starts watching.
    void EnableAI();
    /// Fires the callback, stops every routine and switches the runner off; the agent and the
    /// animation are left as they are.
    void Tag();

protected:
    void CheckAfterLeg() override { StartRoutine(DistanceCheckToChaser()); }

private:
    /// Every frame until the catcher is near and a flight leg has started.
    Routine DistanceCheckToChaser();
};

}  // namespace lifetrail
