#pragma once
// Backend-internal: the device for pure simulation. It keeps just enough about each resource
// (sizes, triangle counts) to answer queries and count draws; nothing touches OpenGL.

#include <memory>

#include "platform/render/render_device.h"

namespace lt::gpu {

std::unique_ptr<RenderDevice> CreateNullDevice(const DeviceOptions& options);

}  // namespace lt::gpu
