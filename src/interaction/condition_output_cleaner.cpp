/*
 * Walks the designer's list and destroys the interactables that still exist, passing over entries
 * whose component is already gone.
 */
#include "interaction/condition_output_cleaner.h"

namespace lifetrail {

void ConditionOutputCleaner::ClearInteractables() {
    for (const Ref<Interactable>& interactable : _Interactables)
        if (Interactable* alive = interactable.Get()) Destroy(*alive);
}

LT_REGISTER_COMPONENT(ConditionOutputCleaner, Component) {
    field("_Interactables", &ConditionOutputCleaner::_Interactables);
    method("ClearInteractables", &ConditionOutputCleaner::ClearInteractables);
}

}  // namespace lifetrail
