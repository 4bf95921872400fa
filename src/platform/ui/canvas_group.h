#pragma once
// CanvasGroup: fades and locks a whole UI subtree at once. Its alpha multiplies the colours of
// every graphic below; interactable false makes the buttons below ignore clicks; blocksRaycasts
// false hides the graphics below from the event system. Nested groups combine unless
// ignoreParentGroups is set.

#include "platform/core/component.h"
#include "platform/data/reflect.h"

namespace lt {

class CanvasGroup : public Component {
    LT_REFLECT(CanvasGroup);

public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

protected:
    void Awake() override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

/// RectMask: descendants are drawn and hit only inside this element's rectangle (a scroll
/// view's viewport). Axis-aligned: the clip is the rectangle's screen bounding box.
class RectMask : public Component {
protected:
    void Awake() override;
};

}  // namespace lt
