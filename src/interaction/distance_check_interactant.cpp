/*
 * Compares each waiting interactable's position with this object's every frame, and for one in
 * range fires the inherited callback and then the interactable's own action.
 */
#include "interaction/distance_check_interactant.h"

#include <algorithm>

namespace lifetrail {

void DistanceCheckInteractant::Update() {
    if (!_isActive) return;
    // A copy: callbacks and removals must not disturb the walk.
    const std::vector<Ref<Interactable>> waiting = _interactables;
    for (const Ref<Interactable>& entry : waiting) {
        Interactable* interactable = entry.Get();
        if (!interactable) {
            Forget(entry);
            continue;
        }
        if (Distance(interactable->transform().position(), transform().position()) > _interactionDistance) continue;
        // Dropped before any callback runs, so a callback already sees the list without this
        // entry.
        Forget(entry);
        // Fires per interactable: three arriving in the same frame fire it three times.
        FireCallback();
        interactable->Interact();
    }
}

// Matches by id, because destroyed entries all give null from Get() and could not be told apart.
void DistanceCheckInteractant::Forget(const Ref<Interactable>& interactable) {
    std::erase_if(_interactables, [&](const Ref<Interactable>& e) { return e.Id() == interactable.Id(); });
}

LT_REGISTER_COMPONENT(DistanceCheckInteractant, ConditionOutput) {
    field("_interactionDistance", &DistanceCheckInteractant::_interactionDistance);
    field("_interactables", &DistanceCheckInteractant::_interactables);
    field("_isActive", &DistanceCheckInteractant::_isActive);
    method("EnableDistanceCheck", &DistanceCheckInteractant::EnableDistanceCheck);
}

}  // namespace lifetrail
