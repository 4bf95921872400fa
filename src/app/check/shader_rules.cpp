#include "check/shader_rules.h"

#include <map>
#include <memory>

#include "platform/data/content_library.h"
#include "platform/render/null_device.h"
#include "platform/render/render_device.h"
#include "platform/render/scene/material.h"
#include "platform/render/scene/shader_files.h"

namespace lt::app {
namespace {

// GL's compile log runs over several lines; a finding is one.
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text;
}

std::unique_ptr<gpu::RenderDevice> CompilingDevice() {
    std::string ignored;
    if (auto device = gpu::CreateRenderDevice({.backend = gpu::Backend::Offscreen, .width = 16, .height = 16}, ignored)) return device;
    return gpu::CreateNullDevice({});
}

}  // namespace

void CheckShaders(Findings& findings) {
    const std::vector<Asset<Material>> materials = Content().LoadedAssets<Material>();
    if (materials.empty()) return;
    const std::unique_ptr<gpu::RenderDevice> device = CompilingDevice();
    std::map<std::string, std::string> problems;  // by shader name: each is built once
    for (const Asset<Material>& material : materials) {
        const std::string& name = material->shader;
        auto [problem, first] = problems.try_emplace(name);
        if (first && !device->FindShader(name)) {
            std::string error;
            if (!BuildShaderFiles(*device, name, error))
                problem->second = error.empty() ? "no built-in shader and no shaders/" + name + ".frag" : OneLine(error);
        }
        if (!problem->second.empty()) findings.push_back({material.path(), "", "shader '" + name + "': " + problem->second});
    }
}

}  // namespace lt::app
