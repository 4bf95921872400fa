#pragma once
// The device the scene draws with, shared with the assets that upload to it. Assets keep a weak
// reference: once the render system lets go of the device, every handle made on it is known to be
// gone, and an asset alive after that (a shared primitive mesh, a cached texture) uploads afresh
// to the next device instead of using a stale handle.

#include <memory>
#include <set>
#include <string>

#include "platform/render/render_device.h"

namespace lt {

struct GpuContext {
    gpu::RenderDevice& device;
    /// Shader names looked for in the content folder, so a missing or broken file is tried once.
    std::set<std::string, std::less<>> shaderFilesTried{};
};

inline void DestroyGpu(gpu::RenderDevice& device, gpu::MeshHandle h) { device.DestroyMesh(h); }
inline void DestroyGpu(gpu::RenderDevice& device, gpu::TextureHandle h) { device.DestroyTexture(h); }
inline void DestroyGpu(gpu::RenderDevice& device, gpu::RenderTargetHandle h) { device.DestroyRenderTarget(h); }

/// A handle an asset made on a context; freed with the asset while the context lives.
template <class HandleT>
class GpuResource {
public:
    GpuResource() = default;
    // A copy of an asset uploads its own resource.
    GpuResource(const GpuResource&) {}
    GpuResource& operator=(const GpuResource&) {
        Release();
        return *this;
    }
    ~GpuResource() { Release(); }

    /// The handle when it was made on this context, else null.
    HandleT On(const std::shared_ptr<GpuContext>& context) const {
        return context && _context.lock() == context ? _handle : HandleT{};
    }
    void Set(const std::shared_ptr<GpuContext>& context, HandleT handle) {
        Release();
        _context = context;
        _handle = handle;
    }
    void Release() {
        if (auto context = _context.lock(); context && _handle) DestroyGpu(context->device, _handle);
        _context.reset();
        _handle = {};
    }

private:
    std::weak_ptr<GpuContext> _context;
    HandleT _handle;
};

}  // namespace lt
