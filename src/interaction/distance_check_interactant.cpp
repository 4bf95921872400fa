/*
 * Watches a shrinking list of interactables by distance: on each frame while active, Update walks
 * the waiting entries, drops the destroyed ones and fires for those in reach. Firing also takes an
 * entry off the list, so later frames no longer see it.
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
        // Dropped before the callbacks run, so the code they call already finds the entry gone
        // from the list.
        Forget(entry);
        FireCallback();
        interactable->Interact();
    }
}

// Compares ids, since a destroyed entry has no pointer left to match; duplicates of the entry go
// with it.
void DistanceCheckInteractant::Forget(const Ref<Interactable>& interactable) {
    std::erase_if(_interactables, [&](const Ref<Interactable>& e) { return e.Id() == interactable.Id(); });
}

LT_REGISTER_COMPONENT(DistanceCheckInteractant, ConditionOutput) {
    field("_interactionDistance", &DistanceCheckInteractant::_interactionDistance).range(0, 100).unit("m")
        .doc("a listed interactable this close is interacted with");
    field("_interactables", &DistanceCheckInteractant::_interactables).doc("still waiting; a destroyed one is dropped");
    field("_isActive", &DistanceCheckInteractant::_isActive).doc("a designer may start it off and switch it on later");
    method("EnableDistanceCheck", &DistanceCheckInteractant::EnableDistanceCheck);
}

}  // namespace lifetrail
