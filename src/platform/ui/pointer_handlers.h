#pragma once
// What the event system tells UI components about a pointer, and the handler interfaces a
// component implements to be told. A pointer event goes to the first object, from the one hit
// upwards through its parents, with an active and enabled component implementing the handler.
//
//   down   on press, to the press handler under the pointer (a down handler, else a click handler)
//   up     on release, to the object that got the press (unless a drag took it over)
//   click  on release over the same press handler, when no drag took the press over
//   begin drag / drag / end drag   to the drag handler under the press point, once the pointer
//          has moved the drag threshold (at its first move, when the down handler cleared
//          useDragThreshold); drag events follow the pointer anywhere until release

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace lt {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};       // screen pixels
    Vector2 delta{0, 0};          // since the last event of this pointer
    Vector2 pressPosition{0, 0};
    Ref<GameObject> hitObject;    // top-most raycast target under the pointer, if any
    bool dragging = false;
    bool useDragThreshold = true;  // a down handler may clear it to get drag events at once
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace lt
