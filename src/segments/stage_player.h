#pragma once
// A stage's character and its lives as the segment framework sees them. The player folder above
// fills both in; the framework (and, through it, the services) places, pauses and resumes the
// character and carries its lives through a restart without knowing the player's classes.

#include "segments/segment_element.h"

namespace lifetrail {

/// The lives under a stage's character (LifePoint).
class StageLives {
public:
    virtual ~StageLives() = default;
    virtual int LivesLeft() const = 0;
    /// A re-created stage's copy takes the failed stage's count.
    virtual void CarryLives(int count) = 0;
    /// Shows the lives icon over the character (after a restart).
    virtual void ShowLifePoint() = 0;
};

/// The character of a stage (the segment's _segmentPlayer).
class StagePlayer : public SegmentElement {
    LT_REFLECT(StagePlayer);

public:
    virtual void DisableMovementTemporary() = 0;
    virtual void EnableMovement() = 0;
    /// The lives in the character's hierarchy, inactive ones included; null when there are none.
    StageLives* Lives() const { return GetComponentInChildren<StageLives>(true); }
};

}  // namespace lifetrail
