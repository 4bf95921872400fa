/*
 * Ends an interactable's use by destroying the component itself, and registers both calls by name.
 */
#include "interaction/interactable.h"

namespace lifetrail {

void Interactable::DisableInteraction() { Destroy(*this); }

LT_REGISTER_COMPONENT(Interactable, ConditionOutput) {
    method("Interact", &Interactable::Interact);
    method("DisableInteraction", &Interactable::DisableInteraction);
}

}  // namespace lifetrail
