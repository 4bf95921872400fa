#pragma once
// PlayerSqueeze: on the character's root, next to its PlayerMovement, TailGroupManager, collider
// and animation controller. A vehicle entering the character's trigger volume flattens and
// freezes it and fails the segment 0.3 s later; a second vehicle finds the collider off.

#include "segments/condition_output.h"

namespace lifetrail {

class PlayerSqueeze : public ConditionOutput {
    LT_REFLECT(PlayerSqueeze);

public:
    /// Makes the character's collider a trigger, so that vehicles pass into it.
    void SetPlayer();

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lifetrail
