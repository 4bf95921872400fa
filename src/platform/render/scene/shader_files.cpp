/*
 * Looks a shader up on the device and, failing that, builds it from the content folder's files.
 * FindShader is the entry point; it lets BuildFromFiles run at most once per name and context, and
 * the set of tried names lives in the context.
 */
#include "platform/render/scene/shader_files.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/render/builtin_shaders.h"

namespace lt {
namespace {

gpu::ShaderHandle BuildFromFiles(gpu::RenderDevice& device, const std::string& name) {
    const std::string fragmentPath = "shaders/" + name + ".frag";
    const std::string vertexPath = "shaders/" + name + ".vert";
    try {
        const ContentLibrary& content = Content();
        // A missing fragment file returns null without a log line, unlike a failed build.
        if (!std::filesystem::is_regular_file(content.Resolve(fragmentPath))) return {};
        const bool ownVertex = std::filesystem::is_regular_file(content.Resolve(vertexPath));
        const std::string vertex = ownVertex ? content.ReadText(vertexPath) : gpu::StandardVertexShader();
        std::string error;
        const gpu::ShaderHandle shader = device.CreateShader(name, vertex, content.ReadText(fragmentPath), error);
        if (!shader) LogError("render: " + (ownVertex ? vertexPath + " and " : "") + fragmentPath + ": " + error);
        return shader;
    } catch (const DataError& error) {
        // A name that would leave the folder, or a file that cannot be read.
        LogError(std::string("render: shader '") + name + "': " + error.what());
        return {};
    }
}

}  // namespace

gpu::ShaderHandle FindShader(GpuContext& context, const std::string& name) {
    if (gpu::ShaderHandle shader = context.device.FindShader(name)) return shader;
    // The name is recorded before the build, so one that fails is not read and compiled again at
    // every later lookup.
    if (!context.shaderFilesTried.insert(name).second) return {};
    return BuildFromFiles(context.device, name);
}

}  // namespace lt
