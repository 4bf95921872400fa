#pragma once
// Backend-internal: where a GL device's context comes from. The offscreen context has no window,
// so its screen is an image the device keeps; the window's screen is the back buffer.

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

namespace lt::gpu {

class GlContext {
public:
    virtual ~GlContext() = default;
    virtual bool HasWindow() const = 0;
    /// The back buffer's size in pixels (the window only).
    virtual Vector2Int DrawableSize() const = 0;
    virtual void SetWindowSize(int width, int height) = 0;
    virtual void Present() = 0;
};

/// EGL surfaceless on Mesa, GL 3.3 core, made current on this thread. Null and `error` when EGL
/// or the context cannot start.
std::unique_ptr<GlContext> CreateEglContext(std::string& error);
/// An SDL2 window with a GL 3.3 core context, made current on this thread.
std::unique_ptr<GlContext> CreateWindowContext(const DeviceOptions& options, std::string& error);

}  // namespace lt::gpu
