/*
 * Turns a collider entering the trigger into one interaction, with an id list that filters out
 * objects already met.
 */
#include "interaction/trigger_interactant.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace lifetrail {

void TriggerInteractant::OnTriggerEnter(Collider& other) {
    if (!_canInteract) return;
    Interactable* interactable = other.GetComponent<Interactable>();
    if (!interactable || HasInteractedWith(*interactable)) return;
    // With _alwaysInteract set the list gains nothing here, so the check above lets repeats
    // through. Recording comes before both calls, so a callback that leads back here for the same
    // object finds it already listed.
    if (!_alwaysInteract) _interactedObjects.emplace_back(interactable);
    FireCallback();
    interactable->Interact();
}

bool TriggerInteractant::HasInteractedWith(const Interactable& interactable) const {
    // By id: a destroyed entry must not match a live interactable as two nulls would.
    return std::any_of(_interactedObjects.begin(), _interactedObjects.end(),
                       [&](const Ref<Interactable>& seen) { return seen.Id() == interactable.Id(); });
}

LT_REGISTER_COMPONENT(TriggerInteractant, ConditionOutput) {
    field("_alwaysInteract", &TriggerInteractant::_alwaysInteract)
        .doc("false: each interactable once; true: on every entry");
    method("DisableInteraction", &TriggerInteractant::DisableInteraction);
}

}  // namespace lifetrail
