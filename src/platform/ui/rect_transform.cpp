#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/data/reflect.h"
#include "platform/ui/canvas.h"

namespace lt {

RectTransform* RectTransform::parentRect() const { return AsRectTransform(parent()); }

Vector2 RectTransform::anchoredPosition() const {
    EnsureLayout();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    AdoptMovedPosition();
    if (_anchoredPosition == v) return;
    _anchoredPosition = v;
    // Only this element moves: its descendants' rectangles do not depend on where it is.
    _layoutEpoch = 0;
    EnsureLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    InvalidateAllLayouts();
    EnsureLayout();
}

void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    AdoptMovedPosition();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _pivot = pivot;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    InvalidateAllLayouts();
    EnsureLayout();
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 anchorBox{0, 0};
    if (RectTransform* p = parentRect()) anchorBox = (_anchorMax - _anchorMin) * p->rect().size();
    SetSizeDelta(size - anchorBox);
}

void RectTransform::AdoptMovedPosition() {
    if (!_written || _drivingCanvas) return;
    const Vector2 now(localPosition());
    if (now == _writtenPosition) return;
    _anchoredPosition += now - _writtenPosition;
    _writtenPosition = now;
}

void RectTransform::EnsureLayout() const {
    // Resolving only caches and writes the position the fields imply; the element's state as the
    // caller sees it does not change, hence a const query.
    auto* self = const_cast<RectTransform*>(this);
    if (_layoutParent != parent()) {
        // Moved to another parent: the anchored placement holds there, whatever SetParent did to
        // the local position to keep the world one.
        self->_written = false;
        self->Resolve();
        return;
    }
    self->AdoptMovedPosition();
    if (_layoutEpoch != s_layoutEpoch) self->Resolve();
}

void RectTransform::Resolve() {
    Vector2 size, position;
    Canvas* canvas = _drivingCanvas.Get();
    RectTransform* p = parentRect();
    if (canvas && canvas->isScreenSpace() && !p) {
        // The root of a screen-space canvas covers the screen, scaled to canvas units.
        const float scale = canvas->scaleFactor();
        const Vector2 screen = canvas->screenSize();
        size = screen / scale;
        _anchoredPosition = {0, 0};
        _sizeDelta = size;
        position = screen * _pivot;
        if (localScale() != Vector3(scale, scale, scale)) SetLocalScale(Vector3(scale, scale, scale));
        if (localRotation() != Identity()) SetLocalRotation(Identity());
    } else if (p) {
        const Rect parentRect = p->rect();
        const Vector2 anchorLo = parentRect.min() + _anchorMin * parentRect.size();
        const Vector2 anchorHi = parentRect.min() + _anchorMax * parentRect.size();
        size = anchorHi - anchorLo + _sizeDelta;
        position = anchorLo + (anchorHi - anchorLo) * _pivot + _anchoredPosition;
    } else {
        // Under a plain transform (a world-space canvas): anchors have nothing to refer to.
        size = _sizeDelta;
        position = _anchoredPosition;
    }
    _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _layoutEpoch = s_layoutEpoch;
    _layoutParent = parent();
    const Vector3 local = localPosition();
    if (Vector2(local) != position) SetLocalPosition(Vector3(position, local.z));
    _writtenPosition = position;
    _written = true;
}

Rect RectTransform::rect() const {
    EnsureLayout();
    return _rect;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    return {MultiplyPoint(m, Vector3(r.x, r.y, 0)), MultiplyPoint(m, Vector3(r.x, r.y + r.height, 0)),
            MultiplyPoint(m, Vector3(r.x + r.width, r.y + r.height, 0)), MultiplyPoint(m, Vector3(r.x + r.width, r.y, 0))};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    Vector2 lo(corners[0]), hi(corners[0]);
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return Rect::MinMax(lo, hi);
}

Rect RectTransform::CanvasRect() const {
    const Rect screen = ScreenRect();
    const Canvas* canvas = GetComponentInParent<Canvas>(true);
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return {screen.x / scale, screen.y / scale, screen.width / scale, screen.height / scale};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    EnsureLayout();
    // The x-y part of the world matrix maps the element's plane onto the screen.
    const Matrix4x4& m = localToWorldMatrix();
    const glm::mat2 a(m[0][0], m[0][1], m[1][0], m[1][1]);
    const float det = glm::determinant(a);
    if (std::abs(det) < 1e-12f) return {0, 0};  // squashed flat: nothing of it is on screen
    return glm::inverse(a) * (screenPoint - Vector2(m[3][0], m[3][1]));
}

void RectTransform::ForceUpdateRectTransforms() {
    EnsureLayout();
    for (Transform* child : children())
        if (RectTransform* rt = AsRectTransform(child)) rt->ForceUpdateRectTransforms();
}

LT_REGISTER_TRANSFORM(RectTransform, "rectTransform") {
    field("anchorMin", &RectTransform::_anchorMin);
    field("anchorMax", &RectTransform::_anchorMax);
    field("pivot", &RectTransform::_pivot);
    field("anchoredPosition", &RectTransform::_anchoredPosition);
    field("sizeDelta", &RectTransform::_sizeDelta);
}

}  // namespace lt
