#pragma once
// TagRunner: a runner of the tag game. While the tagger is within the flee radius it flees leg
// after leg; when the tagger stays away it waits _checkCooldown seconds facing it, then walks
// back (speed 2) to the edge of the flee radius. The Tagger's Tag() ends it.

#include "scenario/chase/fleeing_runner.h"

namespace lifetrail {

class TagRunner : public FleeingRunner {
    LT_REFLECT(TagRunner);

public:
    static const int FallTrigger;  // the animation parameter id of "FallTrigger"

    /// Switches the agent on and makes the first check.
    void EnableAI();
    /// Fires the callback, stops every routine, falls and switches agent and runner off.
    void Tag();

protected:
    void CheckAfterLeg() override { DistanceCheckToChaser(); }

private:
    /// Flees when the tagger is near, else waits for it; runs through at once.
    void DistanceCheckToChaser();
    Routine WaitUntilCooldownEnds();
    /// Cuts the wait short when the tagger comes near within `duration` seconds.
    Routine DistanceCheckForSeconds(float duration);
    /// With no flight point, the check comes again in the next frame.
    Routine CheckAgainNextFrame();

    float _checkCooldown = 0;  // seconds waited, facing the tagger, before walking back

    RoutineHandle MoveToPlayerRoutine;  // the running WaitUntilCooldownEnds
};

}  // namespace lifetrail
