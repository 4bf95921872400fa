#pragma once
// RectTransform: the placement of a UI element as a rectangle inside its parent's rectangle.
//
//   anchorMin / anchorMax   corners of the anchor box, as fractions of the parent's rectangle
//   pivot                   the point of this rectangle (fractions of its size) that is placed
//   anchoredPosition        the pivot's offset from its place in the anchor box
//   sizeDelta               size minus the anchor box's size (the size itself when the anchors meet)
//
// Units are canvas units; a screen-space canvas scales them to pixels. Resolving the layout
// writes the pivot's position into the Transform's local position (x, y; z is left alone), so
// world positions of elements on a screen-space canvas are screen pixels (origin bottom left).
// Moving an element through the Transform (SetPosition, a tween of the position) moves its
// anchoredPosition by the same amount at the next resolve. Moving it to another parent keeps
// its anchored placement (as SetParent(parent, false) would).
//
// Layout resolves lazily: every query below reads an up-to-date rectangle; the transform of a
// descendant follows its parent's new size at the next resolve of that descendant, at the UI's
// frame update, or at ForceUpdateRectTransforms / UiSystem::ForceUpdateCanvases.

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/rect.h"
#include "platform/core/transform.h"
#include "platform/data/reflect.h"
#include "platform/tween/tween_targets.h"

namespace lt {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

/// The UI components on one element, registered by them when they wake, so that the draw and
/// hit walks find them without a type test per component.
struct UiParts {
    std::vector<Ref<Graphic>> graphics;  // in the order they woke
    Ref<CanvasGroup> group;
    Ref<RectMask> mask;
    Ref<Canvas> canvas;
};

/// Tweens drive its anchored position and size.
class RectTransform final : public Transform, public RectTarget {
    LT_REFLECT(RectTransform);

public:
    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { Change(_anchorMin, v); }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { Change(_anchorMax, v); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { Change(_pivot, v); }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v) override;
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) override { Change(_sizeDelta, v); }
    Vector2 GetAnchoredPosition() const override { return anchoredPosition(); }
    Vector2 GetSizeDelta() const override { return _sizeDelta; }
    /// Sets sizeDelta so that the rectangle gets this size with the current anchors.
    void SetSize(Vector2 size);
    /// Anchors, pivot, position and size in one call, as scene files give them.
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    /// The rectangle in its own space: around the pivot, canvas units.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    /// Corners in world space (pixels on a screen-space canvas): bottom-left, top-left, top-right,
    /// bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The bounding box of the world corners, x and y (pixels on a screen-space canvas).
    Rect ScreenRect() const;
    /// The rectangle in the root canvas's units, from the canvas's bottom-left corner.
    Rect CanvasRect() const;
    /// A screen point (pixels) in this rectangle's own space (canvas units around the pivot);
    /// screen-space canvases only.
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return rect().Contains(ScreenToLocalPoint(screenPoint)); }

    /// Resolves this element and its descendants now.
    void ForceUpdateRectTransforms();
    /// Resolves this element now (queries do it themselves).
    void EnsureLayout() const;

    /// Every change anywhere to what sizes depend on bumps this; cached rectangles compare it.
    static void InvalidateAllLayouts() { ++s_layoutEpoch; }

    UiParts& uiParts() { return _uiParts; }
    const UiParts& uiParts() const { return _uiParts; }

private:
    friend class Canvas;
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        InvalidateAllLayouts();
        EnsureLayout();
    }
    void Resolve();
    void AdoptMovedPosition();
    RectTransform* parentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0}, _sizeDelta{100, 100};
    Ref<Canvas> _drivingCanvas;
    UiParts _uiParts;  // a screen-space canvas on this object sizes and places it

    // Cache of the last resolve.
    Rect _rect;
    Vector2 _writtenPosition{0, 0};  // the local x, y the last resolve wrote
    bool _written = false;
    uint64_t _layoutEpoch = 0;
    const Transform* _layoutParent = nullptr;

    static inline uint64_t s_layoutEpoch = 1;
};

/// The transform as a RectTransform, or null (a plain transform ends a UI tree). An exact type
/// test, much cheaper than a cast in walks over whole canvases.
inline RectTransform* AsRectTransform(Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRectTransform(const Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace lt
