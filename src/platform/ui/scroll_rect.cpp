/*
 * Turns pointer drags into moves of the content's anchored position, and lets the content glide on
 * afterwards. A drag records its start, each drag event places the content relative to that start,
 * and LateUpdate measures the speed meanwhile, then spends it once the drag has ended. Drags and
 * glides go through MoveContentTo, which holds locked axes and clamps to the edges, while
 * SetNormalizedPosition computes a position already in range and writes it directly.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/data/reflect.h"
#include "platform/ui/rect_transform.h"

namespace lt {

RectTransform& ScrollRect::view() const {
    if (RectTransform* v = _viewport.Get()) return *v;
    RectTransform* own = AsRectTransform(&transform());
    if (!own) throw MissingObjectError("ui: ScrollRect on '" + gameObject().Path() + "' needs a RectTransform");
    return *own;
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform& content = *_content;
    // rect() resolves the layout, which may rewrite the local position, so it has to come before
    // localPosition() is read.
    const Rect r = content.rect();
    const Vector2 at(content.localPosition());
    const Vector2 scale(content.localScale());
    Vector2 lo = at + r.min() * scale, hi = at + r.max() * scale;
    const Vector2 excess = view().rect().size() - (hi - lo);
    const Vector2 pivot = content.pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Spare room is shared out by the pivot: content 60 high in a viewport of 100 with pivot y
        // 1 gets all 40 added below, so its top edge stays put.
        if (excess[axis] <= 0) continue;
        lo[axis] -= excess[axis] * pivot[axis];
        hi[axis] += excess[axis] * (1 - pivot[axis]);
    }
    return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    const Rect bounds = ContentBounds();
    const Rect v = view().rect();
    Vector2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = bounds.min()[axis] + delta[axis], hi = bounds.max()[axis] + delta[axis];
        // The bounds are at least as large as the viewport, so a gap can open on one side only.
        // With a viewport of 0..100 and bounds of -50..100, a delta of 70 puts lo at 20 and gives
        // an offset of -20.
        if (lo > v.min()[axis]) offset[axis] = v.min()[axis] - lo;
        else if (hi < v.max()[axis]) offset[axis] = v.max()[axis] - hi;
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 position) {
    RectTransform& content = *_content;
    const Vector2 now = content.anchoredPosition();
    if (!_horizontal) position.x = now.x;
    if (!_vertical) position.y = now.y;
    position += ClampOffset(position - now);
    content.SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect bounds = ContentBounds();
    const Rect v = view().rect();
    Vector2 n{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - v.size()[axis];
        // A viewport of 0..100 over bounds of -50..250 hides 200, so this reads 50 / 200 = 0.25.
        // The check also avoids dividing by zero when the content just fits.
        if (hidden > kEpsilon) n[axis] = (v.min()[axis] - bounds.min()[axis]) / hidden;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Rect bounds = ContentBounds();
    const Rect v = view().rect();
    Vector2 delta{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - v.size()[axis];
        if (hidden <= kEpsilon) continue;
        delta[axis] = (v.min()[axis] - Clamp01(position[axis]) * hidden) - bounds.min()[axis];
    }
    // Otherwise a glide still under way would carry the content off the position set here.
    _velocity = {0, 0};
    _content->SetAnchoredPosition(_content->anchoredPosition() + delta);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!_content) return;
    _dragging = true;
    _velocity = {0, 0};
    // From the press point, so the content stays under the finger across the drag threshold.
    _pointerStart = view().ScreenToLocalPoint(data.pressPosition);
    _contentStart = _content->anchoredPosition();
    _previousPosition = _contentStart;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !_content) return;
    // Measured from the start of the drag rather than summed per event, so after overshooting an
    // edge the content moves again only once the pointer has come back.
    MoveContentTo(_contentStart + (view().ScreenToLocalPoint(data.position) - _pointerStart));
}

// The velocity is kept: it is what LateUpdate glides with.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    const float dt = Time::unscaledDeltaTime();
    if (!content || dt <= 0) return;
    const Vector2 position = content->anchoredPosition();
    if (!_inertia) {
        _velocity = {0, 0};
    } else if (_dragging) {
        // Smoothed so that the last jerk of a finger does not decide the glide alone.
        _velocity = Lerp(_velocity, (position - _previousPosition) / dt, dt * 10);
    } else if (_velocity != Vector2(0, 0)) {
        Vector2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135,
            // half a second leaves about 37% of the speed, in one step or in many.
            _velocity[axis] *= std::pow(_decelerationRate, dt);
            // Decay alone would only approach zero, so speeds under one unit per second are cut
            // off.
            if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
            next[axis] += _velocity[axis] * dt;
        }
        const Vector2 offset = ClampOffset(next - position);
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) _velocity[axis] = 0;  // ran into an edge
        MoveContentTo(next);
    }
    _previousPosition = content->anchoredPosition();
}

LT_REGISTER_COMPONENT(ScrollRect, Component) {
    field("content", &ScrollRect::_content);
    field("viewport", &ScrollRect::_viewport);
    field("horizontal", &ScrollRect::_horizontal);
    field("vertical", &ScrollRect::_vertical);
    field("inertia", &ScrollRect::_inertia);
    field("decelerationRate", &ScrollRect::_decelerationRate);
}

}  // namespace lt
