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

/// Reads every pending event; call once a frame on the thread that opened the window.
WindowEvents PumpWindowEvents(LiveInputSource& input);

}  // namespace lt
