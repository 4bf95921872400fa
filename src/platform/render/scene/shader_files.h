#pragma once
// Shaders the content folder provides, beside the device's built-in ones: a material naming
// "glow" draws with shaders/glow.frag, its fragment stage, compiled with shaders/glow.vert when
// that file exists and with the built-in standard vertex stage otherwise. Each is built on first
// use on the context's device; one that does not build is reported once (the file and GL's log)
// and its materials draw nothing.

#include <string>

#include "platform/render/handles.h"
#include "platform/render/scene/gpu_context.h"

namespace lt {

/// The device's shader of that name, else the one the content folder's files make; null when
/// there is neither or the files do not build. A device shader of the same name comes first.
gpu::ShaderHandle FindShader(GpuContext& context, const std::string& name);

/// The shader shaders/NAME.frag (and .vert) make on `device`, without logging: null with `error`
/// empty when there is no such file, with `error` set ("shaders/glow.frag: fragment stage does not
/// compile: ...") when the files cannot be read or do not build.
gpu::ShaderHandle BuildShaderFiles(gpu::RenderDevice& device, const std::string& name, std::string& error);

}  // namespace lt
