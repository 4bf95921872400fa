#pragma once
// ConditionOutputCleaner: removes a designer-set list of Interactable components (the components,
// not their objects) in one call; the list itself stays as it is.

#include <vector>

#include "interaction/interactable.h"

namespace lifetrail {

class ConditionOutputCleaner : public Component {
    LT_REFLECT(ConditionOutputCleaner);

public:
    void ClearInteractables();

private:
    std::vector<Ref<Interactable>> _Interactables;
};

}  // namespace lifetrail
