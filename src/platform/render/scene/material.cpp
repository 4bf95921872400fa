#include "platform/render/scene/material.h"

#include "platform/core/log.h"

namespace lt {

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

gpu::Material Material::Resolve(const std::shared_ptr<GpuContext>& context) const {
    gpu::Material resolved{context->device.FindShader(shader)};
    if (!resolved.shader && !_reportedMissingShader) {
        _reportedMissingShader = true;
        LogError("render: material '" + name + "': no shader named '" + shader + "'; its draws are skipped");
    }
    resolved.blend = blend;
    resolved.doubleSided = doubleSided;
    ResolveInto(context, resolved.properties);
    return resolved;
}

}  // namespace lt
