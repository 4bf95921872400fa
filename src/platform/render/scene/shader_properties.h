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
#include "platform/render/material.h"
#include "platform/render/scene/gpu_context.h"
#include "platform/render/scene/texture.h"

namespace lt {

using ShaderValue = std::variant<float, Vector4, Color, std::shared_ptr<Texture>>;

class ShaderProperties {
public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    /// A null texture reads as white.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    /// The value when set with that type, else the fallback.
    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const { return Get(name, fallback); }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const { return Get(name, fallback); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Get(name, std::shared_ptr<Texture>()); }

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    bool isEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

    /// Writes the values in the device's form into `out` (over what it holds), uploading textures.
    void ResolveInto(const std::shared_ptr<GpuContext>& context, gpu::MaterialProperties& out) const;

private:
    struct Entry {
        std::string name;
        ShaderValue value;
    };
    void Set(std::string_view name, ShaderValue value);
    const ShaderValue* Find(std::string_view name) const;
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const ShaderValue* value = Find(name);
        const T* typed = value ? std::get_if<T>(value) : nullptr;
        return typed ? *typed : fallback;
    }

    std::vector<Entry> _values;  // a handful per material: a flat list beats a map
};

/// Values one renderer lays over its materials (SetPropertyBlock), leaving the shared material alone.
class MaterialPropertyBlock : public ShaderProperties {};

}  // namespace lt
