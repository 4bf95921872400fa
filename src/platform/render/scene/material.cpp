/*
 * Turns a scene material into the form the device draws with: the shader's name becomes a handle,
 * and the blend mode, sidedness and property values are copied beside it. The registrations at the
 * end let data files fill the same fields by name.
 */
#include "platform/render/scene/material.h"

#include "platform/core/log.h"
#include "platform/data/reflect.h"
#include "platform/render/scene/shader_files.h"

namespace lt {

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

gpu::Material Material::Resolve(const std::shared_ptr<GpuContext>& context) const {
    gpu::Material resolved;
    ResolveInto(context, resolved);
    return resolved;
}

void Material::ResolveInto(const std::shared_ptr<GpuContext>& context, gpu::Material& out) const {
    out.shader = FindShader(*context, shader);
    // A missing shader is logged once per material, not per draw; the rest of `out` is still
    // filled.
    if (!out.shader && !_reportedMissingShader) {
        _reportedMissingShader = true;
        LogError("render: material '" + name + "': no shader named '" + shader + "'; its draws are skipped");
    }
    out.blend = blend;
    out.doubleSided = doubleSided;
    // `out` may be reused from another draw, whose values would otherwise linger.
    out.properties.Clear();
    ShaderProperties::ResolveInto(context, out.properties);
}

using BlendMode = gpu::BlendMode;
LT_REGISTER_ENUM(BlendMode, {"Opaque", gpu::BlendMode::Opaque}, {"Alpha", gpu::BlendMode::Alpha});

LT_REGISTER_RECORD(Material) {
    field("name", &Material::name);
    field("shader", &Material::shader);
    field("blend", &Material::blend);
    field("doubleSided", &Material::doubleSided);
    field<ShaderValues>("values", &Material::_values);
}

}  // namespace lt
