#pragma once
// Window events: drains the window's event queue, feeding the mouse (as pointer 0, held while its
// left button is down) and fingers to the live source in back-buffer pixels with the origin at
// the bottom left, as pointer events are measured.

#include "platform/input/live_input_source.h"

namespace lt {

struct WindowEvents {
    bool quit = false;     // the window was closed (or the program asked to end)
    bool resized = false;  // the window's size changed
};

/// Sees each window event before the game does (a debug overlay over the game). `sdlEvent` is an
/// SDL_Event, opaque here so that this header stays free of SDL.
class WindowEventFilter {
public:
    virtual ~WindowEventFilter() = default;
    /// True keeps the event from the pointer input. Quit and resize are reported all the same.
    virtual bool Consume(const void* sdlEvent) = 0;
};

/// Reads every pending event, showing each to the filter first when there is one; call once a
/// frame on the thread that opened the window.
WindowEvents PumpWindowEvents(LiveInputSource& input, WindowEventFilter* filter = nullptr);

}  // namespace lt
