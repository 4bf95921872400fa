/*
 * Starts an OpenGL 3.3 core context on EGL without any window or surface. CreateEglContext goes
 * from display to config to context, and a failing step fills the error text and returns null. On
 * success an EglContext takes over the display and context and releases both when destroyed.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

#include "platform/render/gl_context.h"

namespace lt::gpu {
namespace {

// eglGetError reports on this thread's latest EGL call and resets the stored code when read.
std::string EglErrorText(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string("render: offscreen: ") + what + " (EGL error " + code + ")";
}

class EglContext final : public GlContext {
public:
    EglContext(EGLDisplay display, EGLContext context) : _display(display), _context(context) {}
    ~EglContext() override {
        // A context that is still current is only marked for deletion, so it is released from the
        // thread before being destroyed. The display goes last because the context belongs to it.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
        eglTerminate(_display);
    }
    bool HasWindow() const override { return false; }
    Vector2Int DrawableSize() const override { return {0, 0}; }
    void SetWindowSize(int, int) override {}
    void Present() override {}

private:
    EGLDisplay _display;
    EGLContext _context;
};

}  // namespace

std::unique_ptr<GlContext> CreateEglContext(std::string& error) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "render: offscreen: EGL has no eglGetPlatformDisplayEXT (is Mesa's EGL installed?)";
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error = EglErrorText("no surfaceless EGL display");
        return nullptr;
    }
    // The message is built before eglTerminate, which would replace the recorded error code.
    auto fail = [&](const char* what) {
        error = EglErrorText(what);
        eglTerminate(display);
        return nullptr;
    };
    // EGL creates OpenGL ES contexts by default, so the desktop API has to be bound before
    // eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("cannot bind the desktop OpenGL API");
    // Without PBUFFER_BIT the surfaceless platform offers no config at all.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_NONE};
    EGLConfig config;
    EGLint configCount = 0;
    // The call can succeed with zero matches and leave config unset, hence the separate test of
    // the count.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount == 0)
        return fail("no EGL config for desktop OpenGL");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return fail("cannot create an OpenGL 3.3 core context");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        return fail("cannot make the context current");
    }
    return std::make_unique<EglContext>(display, context);
}

}  // namespace lt::gpu
