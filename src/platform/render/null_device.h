#pragma once
// Backend-internal: the device for pure simulation. It keeps just enough about each resource
// (sizes, triangle counts, the properties a shader's sources declare) to answer queries, count
// draws and report values a shader has no property for; nothing touches OpenGL.

#include <memory>

#include "platform/render/render_device.h"

namespace lt::gpu {

std::unique_ptr<RenderDevice> CreateNullDevice(const DeviceOptions& options);

}  // namespace lt::gpu
