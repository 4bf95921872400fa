/*
 * Translates SDL's event queue into pointer events and two window flags. Each event is shown to
 * the filter, if there is one, then handled by type; mouse and touch positions both pass through
 * ToPixels, so they share one coordinate space. The feeds only queue, so pumping before the
 * frame's first input query makes the events count in that frame.
 */
#include "platform/input/window_events.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace lt {
namespace {

/// Window coordinates (top left origin, logical units) to back-buffer pixels, bottom left origin.
Vector2 ToPixels(Uint32 windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return {x, y};
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // On a high-density display the drawable is larger than the window: with 800x600 units over
    // 1600x1200 pixels, (100, 50) becomes (200, 1100). The guards keep a zero-sized window from
    // dividing by zero.
    const float sx = static_cast<float>(pw) / static_cast<float>(w > 0 ? w : 1);
    const float sy = static_cast<float>(ph) / static_cast<float>(h > 0 ? h : 1);
    return {x * sx, static_cast<float>(ph) - y * sy};
}

/// Touch positions come normalised over the window.
Vector2 TouchToPixels(Uint32 windowId, float nx, float ny) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 1, h = 1;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // Scaled to logical units first, as ToPixels expects: in an 800x600 window, (0.5, 0.25)
    // becomes (400, 150).
    return ToPixels(windowId, nx * static_cast<float>(w), ny * static_cast<float>(h));
}

// Fingers get ids above the mouse's 0.
int FingerId(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3fffffff); }

}  // namespace

WindowEvents PumpWindowEvents(LiveInputSource& input, WindowEventFilter* filter) {
    WindowEvents result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // What the filter keeps never reaches the pointers; the window still closes and resizes.
        const bool consumed = filter && filter->Consume(&event);
        if (consumed && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT) continue;
        switch (event.type) {
            case SDL_QUIT: result.quit = true; break;
            case SDL_WINDOWEVENT:
                // SDL sends SIZE_CHANGED also when the program itself changes the size, which
                // SDL_WINDOWEVENT_RESIZED does not cover.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.resized = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touch screens also send synthetic mouse events; the fingers are read as such.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.FeedPointerDown(0, ToPixels(event.button.windowID, event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion without the left button is mere hovering, and the mouse counts as a
                // pointer only while pressed.
                if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
                    input.FeedPointerMove(0, ToPixels(event.motion.windowID, event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.FeedPointerUp(0, ToPixels(event.button.windowID, event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN:
                // FingerId keeps 30 bits and adds 1, so ids start at 1 and stay positive, clear of
                // the mouse's 0 and of the -1 that InputSystem uses for no pointer.
                input.FeedPointerDown(FingerId(event.tfinger.fingerId),
                                      TouchToPixels(event.tfinger.windowID, event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.FeedPointerMove(FingerId(event.tfinger.fingerId),
                                      TouchToPixels(event.tfinger.windowID, event.tfinger.x, event.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.FeedPointerUp(FingerId(event.tfinger.fingerId),
                                    TouchToPixels(event.tfinger.windowID, event.tfinger.x, event.tfinger.y));
                break;
            default: break;
        }
    }
    return result;
}

}  // namespace lt
