#pragma once
// TriggerInteractant: interacts with the Interactable on the object of each collider that enters
// its trigger volume (the collider's own object only, not its parents or children). Its own
// callback fires first, then the interactable's.

#include <vector>

#include "interaction/interactable.h"
#include "segments/condition_output.h"

namespace lifetrail {

class TriggerInteractant : public ConditionOutput {
    LT_REFLECT(TriggerInteractant);

public:
    /// For good: later contacts are ignored.
    void DisableInteraction() { _canInteract = false; }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    bool HasInteractedWith(const Interactable& interactable) const;

    bool _alwaysInteract = false;  // false: each interactable once; true: on every entry
    std::vector<Ref<Interactable>> _interactedObjects;  // only grows
    bool _canInteract = true;
};

}  // namespace lifetrail
