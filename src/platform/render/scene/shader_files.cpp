/*
 * Turns a shader name into a compiled shader, asking the device first and then the content folder.
 * BuildShaderFiles does the compiling and hands any message back; FindShader logs it. A null
 * handle with an empty message means there is no fragment file, so FindShader stays silent.
 */
#include "platform/render/scene/shader_files.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/render/builtin_shaders.h"

namespace lt {

gpu::ShaderHandle BuildShaderFiles(gpu::RenderDevice& device, const std::string& name, std::string& error) {
    error.clear();
    const std::string fragmentPath = "shaders/" + name + ".frag";
    const std::string vertexPath = "shaders/" + name + ".vert";
    try {
        const ContentLibrary& content = Content();
        std::error_code ignored;
        // A lone .vert file makes no shader. With an error_code, a failed lookup reads as a
        // missing file instead of throwing.
        if (!std::filesystem::exists(content.Resolve(fragmentPath), ignored)) return {};
        const bool ownVertex = std::filesystem::exists(content.Resolve(vertexPath), ignored);
        const std::string vertex = ownVertex ? content.ReadText(vertexPath) : gpu::StandardVertexShader();
        std::string why;
        const gpu::ShaderHandle shader = device.CreateShader(name, vertex, content.ReadText(fragmentPath), why);
        if (!shader) error = (ownVertex ? vertexPath + " and " : "") + fragmentPath + ": " + why;
        return shader;
    } catch (const DataError& problem) {
        // A name that would leave the folder, or a file that cannot be read.
        error = "shader '" + name + "': " + problem.what();
        return {};
    }
}

gpu::ShaderHandle FindShader(GpuContext& context, const std::string& name) {
    if (gpu::ShaderHandle shader = context.device.FindShader(name)) return shader;
    // Recorded before the build, so a name that fails is neither rebuilt nor logged again with
    // this context.
    if (!context.shaderFilesTried.insert(name).second) return {};
    std::string error;
    const gpu::ShaderHandle shader = BuildShaderFiles(context.device, name, error);
    if (!error.empty()) LogError("render: " + error);
    return shader;
}

}  // namespace lt
