#pragma once
// What a draw is shaded with: a shader and named property values, plus how it blends.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/handles.h"
#include "platform/render/named_values.h"

namespace lt::gpu {

/// A float, a vector or colour (vec4), a matrix (mat4) or a texture (sampler2D).
using PropertyValue = std::variant<float, Vector4, Color, Matrix4x4, TextureHandle>;

/// Named values for a shader's uniforms. Names the shader lacks are ignored when drawing (with one
/// log line per shader and name), so one set of values can serve several shaders.
class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TextureHandle value) { Set(name, value); }
    void Set(std::string_view name, PropertyValue value) { _values.Set(name, std::move(value)); }

    /// The value, or null when it was never set.
    const PropertyValue* Find(std::string_view name) const { return _values.Find(name); }
    void Remove(std::string_view name) { _values.Remove(name); }
    void Clear() { _values.Clear(); }

    using Entry = NamedValues<PropertyValue>::Entry;
    const std::vector<Entry>& Entries() const { return _values.entries(); }

private:
    NamedValues<PropertyValue> _values;
};

enum class BlendMode {
    Opaque,  // depth written, drawn first
    Alpha,   // src-alpha blending, no depth write, drawn after the opaque draws, back to front
};

struct Material {
    Material() = default;
    explicit Material(ShaderHandle s) : shader(s) {}

    ShaderHandle shader;
    MaterialProperties properties;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;  // false culls back faces
};

}  // namespace lt::gpu
