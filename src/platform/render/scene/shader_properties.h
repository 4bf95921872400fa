#pragma once
// Named values for a shader ("_BaseColor", "_BaseMap", "_Radius", ...): what a Material holds and
// what a renderer's MaterialPropertyBlock lays over it for that renderer alone.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/field_codec.h"
#include "platform/render/material.h"
#include "platform/render/named_values.h"
#include "platform/render/scene/gpu_context.h"
#include "platform/render/scene/texture.h"
#include "platform/tween/tween_targets.h"

namespace lt {

using ShaderValue = std::variant<float, Vector4, Color, std::shared_ptr<Texture>>;
using ShaderValues = NamedValues<ShaderValue>;

/// A colour tween drives a colour by name (Tween::ToColor(material, "_BaseColor", ...)).
class ShaderProperties : public ColorPropertyTarget {
public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) override { Set(name, value); }
    /// A null texture reads as white.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    /// The value when set with that type, else the fallback.
    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const { return Get(name, fallback); }
    Color GetColor(std::string_view name, Color fallback) const { return Get(name, fallback); }
    /// White when unset.
    Color GetColor(std::string_view name) const override { return Get(name, Color::White()); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Get(name, std::shared_ptr<Texture>()); }

    bool HasProperty(std::string_view name) const { return _values.Find(name) != nullptr; }
    bool isEmpty() const { return _values.empty(); }
    void Clear() { _values.Clear(); }

    /// Writes the values in the device's form into `out` (over what it holds), uploading textures.
    void ResolveInto(const std::shared_ptr<GpuContext>& context, gpu::MaterialProperties& out) const;

protected:
    ShaderValues _values;  // protected so that Material's registration reads it from files

private:
    void Set(std::string_view name, ShaderValue value) { _values.Set(name, std::move(value)); }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const ShaderValue* value = _values.Find(name);
        const T* typed = value ? std::get_if<T>(value) : nullptr;
        return typed ? *typed : fallback;
    }
};

/// In files an object of values by name: a number is a float, a colour ([r, g, b(, a)] or
/// "#RRGGBB(AA)") a colour, { "vector": [x, y, z, w] } a vector, { "texture": "textures/a.png" }
/// a PNG texture.
template <>
struct FieldCodec<ShaderValues> : PlainCodec {
    static void Read(const DataNode& node, ShaderValues& value, ReadContext& context);
};

/// Values one renderer lays over its materials (SetPropertyBlock), leaving the shared material alone.
class MaterialPropertyBlock final : public ShaderProperties {};

}  // namespace lt
