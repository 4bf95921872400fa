#pragma once
// Graphic: a UI element that draws and that the pointer can hit. Needs a RectTransform.
//
// raycastTarget: whether the event system sees it (an invisible one still blocks what is under
// it, which is how full-screen touch areas work). A graphic is seen while it is active and
// enabled on an enabled canvas, outside any CanvasGroup that blocks ray casts and inside the
// rectangles of its RectMask ancestors.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/reflect.h"
#include "platform/tween/tween_targets.h"

namespace lt {

class Canvas;
class RectTransform;

/// A colour tween drives its colour.
class Graphic : public Component, public ColorTarget {
    LT_REFLECT(Graphic);

public:
    Color color() const { return _color; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    RectTransform& rectTransform() const;
    /// The nearest canvas above (or on) this element, or null.
    Canvas* canvas() const;
    /// Whether the screen point (pixels) hits it; its rectangle by default.
    virtual bool HitTest(Vector2 screenPoint) const;

protected:
    void Awake() override;  // overrides call it first

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace lt
