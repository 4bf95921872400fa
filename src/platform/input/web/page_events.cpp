// The page's events in place of the window's: touches and the mouse on the canvas, and the
// browser window's resizes, gathered by html5.h callbacks between frames and handed to the live
// source at the next pump, in back-buffer pixels with the origin at the bottom left.
#include <emscripten/html5.h>

#include <vector>

#include "platform/input/window_events.h"

namespace lt {
namespace {

constexpr const char* kCanvas = "#canvas";

struct PageEvent {
    PointerPhase phase;
    int pointerId;
    double cssX, cssY;  // from the canvas's top left
};

struct PageQueue {
    std::vector<PageEvent> events;
    bool resized = false;
    bool mouseHeld = false;
};

PageQueue& Queue() {
    static PageQueue queue;
    return queue;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    const PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? PointerPhase::Down
                               : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerPhase::Move
                                                                    : PointerPhase::Up;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        // Fingers get ids above the mouse's 0, as in the window.
        Queue().events.push_back({phase, 1 + static_cast<int>(touch.identifier & 0x3fffffff),
                                  static_cast<double>(touch.targetX), static_cast<double>(touch.targetY)});
    }
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events from a touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    PageQueue& queue = Queue();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) queue.mouseHeld = true;
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && !queue.mouseHeld) return EM_FALSE;
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP && (event->button != 0 || !queue.mouseHeld)) return EM_FALSE;
    const PointerPhase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerPhase::Down
                               : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? PointerPhase::Move
                                                                    : PointerPhase::Up;
    if (phase == PointerPhase::Up) queue.mouseHeld = false;
    queue.events.push_back({phase, 0, static_cast<double>(event->targetX), static_cast<double>(event->targetY)});
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    Queue().resized = true;
    return EM_FALSE;
}

void ListenOnce() {
    static const bool listening = [] {
        emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
        emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
        emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
        emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnTouch);
        emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouse);
        // Moves and releases outside the canvas still belong to a press that began on it.
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnResize);
        return true;
    }();
    (void)listening;
}

}  // namespace

WindowEvents PumpWindowEvents(LiveInputSource& input, WindowEventFilter*) {
    ListenOnce();
    PageQueue& queue = Queue();
    int width = 1, height = 1;
    double cssWidth = 1, cssHeight = 1;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double sx = width / (cssWidth > 0 ? cssWidth : 1), sy = height / (cssHeight > 0 ? cssHeight : 1);
    for (const PageEvent& event : queue.events) {
        const Vector2 pixels(static_cast<float>(event.cssX * sx), static_cast<float>(height - event.cssY * sy));
        if (event.phase == PointerPhase::Down) input.FeedPointerDown(event.pointerId, pixels);
        else if (event.phase == PointerPhase::Move) input.FeedPointerMove(event.pointerId, pixels);
        else input.FeedPointerUp(event.pointerId, pixels);
    }
    queue.events.clear();
    WindowEvents result;
    result.resized = queue.resized;
    queue.resized = false;
    return result;  // a page is never closed from inside: the tab just goes
}

}  // namespace lt
