#pragma once
// DistanceCheckInteractant: every frame while active, interacts once with each listed
// Interactable that has come within _interactionDistance (3D, edge included) and drops it from
// the list. Its own callback fires before each interactable's.

#include <vector>

#include "interaction/interactable.h"
#include "segments/condition_output.h"

namespace lifetrail {

class DistanceCheckInteractant : public ConditionOutput {
    LT_REFLECT(DistanceCheckInteractant);

public:
    void EnableDistanceCheck() { _isActive = true; }

protected:
    void Update() override;

private:
    void Forget(const Ref<Interactable>& interactable);

    float _interactionDistance = 1;
    std::vector<Ref<Interactable>> _interactables;  // still waiting; a destroyed one is dropped
    bool _isActive = true;  // a designer may start it off and switch it on later
};

}  // namespace lifetrail
