#pragma once
// Material: a shared asset naming a shader (a built-in one such as "lit", one made on the device,
// or one the content folder holds, see shader_files.h) and its property values. Every renderer that holds the same Material draws with
// its current values; Renderer::material() gives a renderer a copy of its own.

#include <memory>
#include <string>

#include "platform/data/reflect.h"
#include "platform/render/material.h"
#include "platform/render/scene/shader_properties.h"

namespace lt {

class Material final : public ShaderProperties {
    LT_REFLECT(Material);

public:
    explicit Material(std::string shader = "lit", std::string name = "Material");

    std::string name;
    std::string shader;                               // looked up on the device by name
    gpu::BlendMode blend = gpu::BlendMode::Opaque;    // Alpha: drawn after the opaque, back to front
    bool doubleSided = false;

    /// "_BaseColor", the colour tweens and the built-in shaders use (white when unset).
    Color color() const { return GetColor("_BaseColor"); }
    void SetColor(Color value) { SetColor("_BaseColor", value); }
    using ShaderProperties::SetColor;
    /// "_BaseMap".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_BaseMap"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_BaseMap", std::move(texture)); }

    /// The device's form; its shader is null (the draw is skipped, with one error line per
    /// material) when the device has no shader of that name.
    gpu::Material Resolve(const std::shared_ptr<GpuContext>& context) const;
    /// The same into `out`, reusing the room its values have (a draw each frame allocates nothing).
    void ResolveInto(const std::shared_ptr<GpuContext>& context, gpu::Material& out) const;
    using ShaderProperties::ResolveInto;

private:
    mutable bool _reportedMissingShader = false;
};

/// In files a material file, { "asset": "materials/ghost.json" }, or null. The file:
///   { "type": "Material", "shader": "lit", "blend": "Alpha", "doubleSided": false,
///     "values": { "_BaseColor": [1, 1, 1, 0.5], "_BaseMap": { "texture": "textures/wood.png" } } }
/// Every field naming the file shares the one material, and a change to it (a colour tween)
/// shows on every renderer that draws with it, as shared materials do.
template <>
struct FieldCodec<std::shared_ptr<Material>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<Material>& value, ReadContext& context);
};

}  // namespace lt
