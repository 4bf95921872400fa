/*
 * Copies each named value into the device's property set, first uploading textures to get their
 * handles.
 */
#include "platform/render/scene/shader_properties.h"

namespace lt {

void ShaderProperties::ResolveInto(const std::shared_ptr<GpuContext>& context, gpu::MaterialProperties& out) const {
    for (const auto& entry : _values.entries()) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // A null texture is still written, as an empty handle, so it replaces a texture
                // that out already held under that name.
                if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>)
                    out.SetTexture(entry.name, value ? value->Upload(context) : gpu::TextureHandle{});
                else
                    out.Set(entry.name, value);
            },
            entry.value);
    }
}

}  // namespace lt
