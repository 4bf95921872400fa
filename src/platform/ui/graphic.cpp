/*
 * Enters each graphic in its element's parts on Awake and supplies the default hit test, which
 * passes the screen point to the RectTransform.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/data/reflect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace lt {

// Appends, since one element may carry several graphics; throws through rectTransform() when the
// object is not a UI element.
void Graphic::Awake() { rectTransform().uiParts().graphics.emplace_back(this); }

RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = AsRectTransform(&transform());
    if (!rt) throw MissingObjectError("ui: " + gameObject().Path() + ": a UI graphic needs a RectTransform");
    return *rt;
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

bool Graphic::HitTest(Vector2 screenPoint) const { return rectTransform().ContainsScreenPoint(screenPoint); }

LT_REGISTER_COMPONENT(Graphic, Component) {
    field("color", &Graphic::_color);
    field("raycastTarget", &Graphic::_raycastTarget);
}

}  // namespace lt
