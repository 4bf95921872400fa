#pragma once
// EventSystem: finds the UI elements under a pointer and delivers pointer events to them.
//
// Ray casts see the raycast-target graphics of every enabled screen-space canvas (see Graphic)
// and return all hits top-most first: higher canvas sort order first, then (same order) the
// canvas enabled later, then later in draw order within a canvas. Each pointer is tracked on its
// own, so a finger on the joystick and another on a button both work. See pointer_handlers.h
// for what is delivered to whom.

#include <map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/input/pointer_event.h"
#include "platform/ui/pointer_handlers.h"

namespace lt {

class Graphic;

/// Valid during the call that produced it.
struct RaycastResult {
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int canvasIndex = 0;  // place among the sorted canvases
    int drawIndex = 0;    // place in the canvas's draw order
};

class EventSystem {
public:
    /// Every element under the screen point, top-most first; `out` is cleared first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;
    /// Whether a UI element is under the point.
    bool IsPointOverUI(Vector2 screenPoint) const;

    /// Pixels a pointer moves before a press turns into a drag.
    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    /// Delivers one frame's pointer events, in order.
    void Process(const std::vector<PointerEvent>& events);

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> press;  // gets up (and click) unless a drag took the press over
        Ref<GameObject> drag;   // the drag handler found at press time
    };
    void Down(PointerState& pointer);
    void Move(PointerState& pointer);
    void Up(PointerState& pointer);
    Ref<GameObject> TopHit(Vector2 screenPoint) const;

    std::map<int, PointerState> _pointers;  // held pointers by id
    float _dragThreshold = 10;
    mutable std::vector<RaycastResult> _hits;
    std::vector<Component*> _handlers;  // lent to each delivery
};

}  // namespace lt
