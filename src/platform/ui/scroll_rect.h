#pragma once
// ScrollRect: a scroll view. Dragging anywhere on it moves its content inside the viewport;
// presses on buttons in the content still click when the pointer does not move the drag
// threshold. The content stays clamped so that it covers the viewport (content smaller than
// the viewport stays where its pivot puts it). With inertia the content glides on after a drag,
// slowing by decelerationRate per second (0.135: to 13.5% of its speed each second).
//
// content must be a direct child of the viewport; the viewport defaults to the scroll view's own
// rectangle. A RectMask on the viewport clips what is drawn and hit outside it.

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/rect.h"
#include "platform/data/reflect.h"
#include "platform/ui/pointer_handlers.h"

namespace lt {

class RectTransform;

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
    LT_REFLECT(ScrollRect);

public:
    Ref<RectTransform> content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    Ref<RectTransform> viewport() const { return _viewport; }
    void SetViewport(Ref<RectTransform> viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = Clamp01(rate); }

    /// 0..1 per axis: (0, 0) shows the content's bottom-left, (1, 1) its top-right. An axis
    /// whose content fits the viewport reads 0.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    /// Canvas units per second, while gliding.
    Vector2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform& view() const;
    /// Content bounds in viewport space, grown to the viewport's size where it is smaller.
    Rect ContentBounds() const;
    /// How far the content must move to cover the viewport again after moving by delta.
    Vector2 ClampOffset(Vector2 delta) const;
    void MoveContentTo(Vector2 anchoredPosition);

    Ref<RectTransform> _content, _viewport;
    bool _horizontal = true, _vertical = true, _inertia = true;
    float _decelerationRate = 0.135f;

    bool _dragging = false;
    Vector2 _pointerStart{0, 0}, _contentStart{0, 0}, _previousPosition{0, 0}, _velocity{0, 0};
};

}  // namespace lt
