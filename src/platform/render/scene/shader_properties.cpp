#include "platform/render/scene/shader_properties.h"

namespace lt {

void ShaderProperties::Set(std::string_view name, ShaderValue value) {
    for (Entry& entry : _values) {
        if (entry.name == name) {
            entry.value = std::move(value);
            return;
        }
    }
    _values.push_back({std::string(name), std::move(value)});
}

const ShaderValue* ShaderProperties::Find(std::string_view name) const {
    for (const Entry& entry : _values)
        if (entry.name == name) return &entry.value;
    return nullptr;
}

void ShaderProperties::ResolveInto(const std::shared_ptr<GpuContext>& context, gpu::MaterialProperties& out) const {
    for (const Entry& entry : _values) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>)
                    out.SetTexture(entry.name, value ? value->Upload(context) : gpu::TextureHandle{});
                else
                    out.Set(entry.name, value);
            },
            entry.value);
    }
}

}  // namespace lt
