#pragma once
// Interactable: something an interactant may interact with; its designer callback is what the
// interaction does.

#include "segments/condition_output.h"

namespace lifetrail {

class Interactable : public ConditionOutput {
    LT_REFLECT(Interactable);

public:
    void Interact() { FireCallback(); }
    /// Removes this component, so that no interactant finds it again.
    void DisableInteraction();
};

}  // namespace lifetrail
