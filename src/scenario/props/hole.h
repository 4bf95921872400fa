#pragma once
// Hole: the player's character that walks into its trigger volume goes limp (its ragdoll's own
// callback stays quiet) and the hole fires its designer callback.

#include "segments/condition_output.h"

namespace lifetrail {

class Hole : public ConditionOutput {
    LT_REFLECT(Hole);

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lifetrail
