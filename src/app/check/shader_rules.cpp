/*
 * Tries each shader name used by the loaded materials on a small device and reports those that
 * cannot be built. A map keeps, for each name, the first material, the number of users and the
 * problem; findings are written after the last material, when the counts are complete. Materials
 * have to be loaded beforehand, or there is nothing to check.
 */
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
    // The search resumes at the "; " just written, which holds no line break, so the loop ends;
    // two lines "a" and "b" become "a; b".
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
    struct Use {
        std::string firstMaterial;
        int materials = 0;
        std::string problem;
    };
    std::map<std::string, Use> shaders;  // by name: each is built once and reported once
    for (const Asset<Material>& material : materials) {
        const std::string& name = material->shader;
        auto [use, first] = shaders.try_emplace(name, Use{material.path(), 0, {}});
        // Counted before the skip below, so later users of a name count too: three materials give
        // "(2 more materials draw with it)".
        ++use->second.materials;
        if (!first || device->FindShader(name)) continue;
        std::string error;
        if (!BuildShaderFiles(*device, name, error))
            use->second.problem = error.empty() ? "no built-in shader and no shaders/" + name + ".frag" : OneLine(error);
    }
    for (const auto& [name, use] : shaders) {
        if (use.problem.empty()) continue;
        const std::string others = use.materials > 1 ? " (" + std::to_string(use.materials - 1) + " more materials draw with it)" : "";
        findings.push_back({use.firstMaterial, "", "shader '" + name + "': " + use.problem + others});
    }
}

}  // namespace lt::app
