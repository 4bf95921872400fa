/*
 * Picks and starts the render backend, reporting failure through a null result and a logged error
 * text.
 */
#include "platform/core/log.h"
#include "platform/render/gl_device.h"
#include "platform/render/null_device.h"
#include "platform/render/render_device.h"

namespace lt::gpu {

std::unique_ptr<RenderDevice> CreateRenderDevice(const DeviceOptions& options, std::string& error) {
    // Needed because an empty error is the sign of success further down; an old message would
    // reject a good device.
    error.clear();
    if (options.width <= 0 || options.height <= 0 || options.width > kMaxTextureSize ||
        options.height > kMaxTextureSize) {
        error = "render: screen size " + std::to_string(options.width) + " x " + std::to_string(options.height) +
                " is outside 1.." + std::to_string(kMaxTextureSize);
    } else if (options.backend == Backend::Null) {
        // Comes before the GL check, so a null device can be made while a GL device is alive.
        return CreateNullDevice(options);
    } else if (GlDevice::AnyAlive()) {
        error = "render: a GL device already exists on this process; destroy it before starting another";
    } else {
        std::unique_ptr<GlContext> context = options.backend == Backend::Window
                                                 ? CreateWindowContext(options, error)
                                                 : CreateEglContext(error);
        if (context) {
            auto device = std::make_unique<GlDevice>(options.backend, std::move(context), options, error);
            // If the constructor set an error, the device is destroyed here and control falls
            // through to the log.
            if (error.empty()) return device;
        }
    }
    LogError(error);
    return nullptr;
}

}  // namespace lt::gpu
