/*
 * Opens an SDL window with an OpenGL 3.3 core context and wraps both as a GlContext.
 * CreateWindowContext works in stages (video, attributes, window, context), and a failure at any
 * stage undoes the earlier ones, fills `error` and returns null. On success WindowContext owns the
 * window, the context and one reference to SDL video. The define must come before SDL.h, or SDL
 * may replace the program's main with its own.
 */
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdlib>

#include "platform/render/gl_context.h"

namespace lt::gpu {
namespace {

class WindowContext final : public GlContext {
public:
    WindowContext(SDL_Window* window, SDL_GLContext context) : _window(window), _context(context) {}
    // Released in reverse order of creation. The base destructor runs after this body, when the GL
    // context no longer exists.
    ~WindowContext() override {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool HasWindow() const override { return true; }
    // Measured in pixels, which on a high-DPI display can exceed the window's own units: an 800 x
    // 600 window at scale 2 gives 1600 x 1200. SetWindowSize takes window units.
    Vector2Int DrawableSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        return {w, h};
    }
    void SetWindowSize(int width, int height) override { SDL_SetWindowSize(_window, width, height); }
    void Present() override { SDL_GL_SwapWindow(_window); }

private:
    SDL_Window* _window;
    SDL_GLContext _context;
};

}  // namespace

std::unique_ptr<GlContext> CreateWindowContext(const DeviceOptions& options, std::string& error) {
    // Without a display SDL would probe Wayland and X11, print its own complaints and fall back to
    // its offscreen driver; say plainly what is missing instead. SDL_VIDEODRIVER=offscreen (GL over
    // EGL, back buffer readable) is the way to run the window backend without a display.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "render: window: no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                "set SDL_VIDEODRIVER=offscreen or use the offscreen backend";
        return nullptr;
    }
    // SDL counts these starts, so each later failure path needs one matching quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("render: window: cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the cleanup, since further SDL calls may overwrite it.
        error = std::string("render: window: cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("render: window: cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made this one. The
    // result is ignored, so a driver without vsync control still gets a window.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::make_unique<WindowContext>(window, context);
}

}  // namespace lt::gpu
