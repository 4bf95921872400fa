#pragma once
// Handles to GPU resources: an index into the device's table plus a generation, so a handle to a
// destroyed resource is recognised as stale instead of reaching whatever took its slot.

#include <cstdint>

namespace lt::gpu {

template <typename Tag>
struct Handle {
    uint32_t index = 0;       // slot + 1; 0 is the null handle
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

using ShaderHandle = Handle<struct ShaderTag>;
using MeshHandle = Handle<struct MeshTag>;
using TextureHandle = Handle<struct TextureTag>;
using RenderTargetHandle = Handle<struct RenderTargetTag>;

}  // namespace lt::gpu
