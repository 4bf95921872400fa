/*
 * Implements a render device that keeps records instead of GPU objects and counts draws instead of
 * making them. Each kind of resource has its own pool, and creating one returns a handle that goes
 * stale once the resource is destroyed. The base class records and sorts a frame, then passes it
 * to Execute, which looks up each draw's mesh and shader and adds up the statistics. Shared checks
 * from the base class reject bad sizes, images and meshes before a record is made or changed.
 */
#include "platform/render/null_device.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/builtin_shaders.h"
#include "platform/render/glsl_uniforms.h"
#include "platform/render/handle_pool.h"

namespace lt::gpu {
namespace {

// The property names come from the shader's sources and decide which material values are reported
// as unknown.
struct NullShader {
    std::string name;
    std::vector<std::string> properties;
};
struct NullMesh {
    int triangles = 0;
};
struct NullTexture {
    Vector2Int size{0, 0};
};
// The size is stored here and in the texture's own record, so a resize has to change both.
struct NullTarget {
    Vector2Int size{0, 0};
    TextureHandle texture;
};

class NullDevice final : public RenderDevice {
public:
    // The pools are already constructed when this body runs, so it can create resources through
    // the ordinary calls. The built-in shaders are registered by name here, which lets FindShader
    // return them from the start.
    explicit NullDevice(const DeviceOptions& options) {
        _screen = CreateRenderTarget(options.width, options.height);
        for (const BuiltinShaderSource& builtin : BuiltinShaders())
            CreateShader(builtin.name, builtin.vertex, builtin.fragment);
    }

    Backend Kind() const override { return Backend::Null; }
    std::string RendererName() const override { return "null"; }

    using RenderDevice::CreateShader;
    // The sources are scanned for declarations and not compiled, so the error string is left
    // untouched. Reusing a name points it at the new shader, while the older one stays usable
    // through its handle.
    ShaderHandle CreateShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                              std::string&) override {
        ShaderHandle shader = _shaders.Add({std::string(name), DeclaredProperties({vertexSource, fragmentSource})});
        NameShader(name, shader);
        return shader;
    }
    void DestroyShader(ShaderHandle shader) override {
        // Remove yields nothing for a null or stale handle, so names are dropped only when a live
        // shader was destroyed.
        if (_shaders.Remove(shader)) ForgetShader(shader);
    }

    MeshHandle CreateMesh(const MeshData& data) override {
        if (std::string problem = data.Validate(); !problem.empty()) {
            LogError("render: CreateMesh: " + problem);
            return {};
        }
        // Validate has ensured that the index count is a multiple of 3, so the division is exact:
        // a cube's 36 indices give 12 triangles.
        return _meshes.Add({static_cast<int>(data.indices.size() / 3)});
    }
    bool UpdateMesh(MeshHandle mesh, const MeshData& data) override {
        NullMesh* record = _meshes.Find(mesh);
        // This has to come before the record is used, as it turns away a null record. A rejected
        // update leaves the old triangle count in place.
        if (!CheckMeshUpdate(record != nullptr, data)) return false;
        record->triangles = static_cast<int>(data.indices.size() / 3);
        return true;
    }
    void DestroyMesh(MeshHandle mesh) override { _meshes.Remove(mesh); }

    TextureHandle CreateTexture(const Image& image, TextureOptions) override {
        if (!CheckImage("CreateTexture", image)) return {};
        return _textures.Add({{image.width, image.height}});
    }
    bool UpdateTexture(TextureHandle texture, const Image& image) override {
        NullTexture* record = _textures.Find(texture);
        if (!record || !CheckImage("UpdateTexture", image)) return false;
        // The new image may differ in size from the old one; the handle stays the same.
        record->size = {image.width, image.height};
        return true;
    }
    void DestroyTexture(TextureHandle texture) override { _textures.Remove(texture); }
    Vector2Int TextureSize(TextureHandle texture) const override {
        const NullTexture* record = _textures.Find(texture);
        return record ? record->size : Vector2Int(0, 0);
    }

    RenderTargetHandle CreateRenderTarget(int width, int height) override {
        if (!CheckSize("CreateRenderTarget", width, height)) return {};
        // The target's texture goes into the ordinary texture pool, so TextureSize answers for it
        // as for any other texture.
        TextureHandle texture = _textures.Add({{width, height}});
        return _targets.Add({{width, height}, texture});
    }
    void DestroyRenderTarget(RenderTargetHandle target) override {
        // The screen target lasts as long as the device, so a request to destroy it is ignored.
        if (target == _screen) return;
        // The target owns its texture, so handles obtained from TargetTexture go stale together
        // with the target.
        if (auto record = _targets.Remove(target)) _textures.Remove(record->texture);
    }
    TextureHandle TargetTexture(RenderTargetHandle target) const override {
        const NullTarget* record = _targets.Find(target);
        return record ? record->texture : TextureHandle{};
    }
    RenderTargetHandle ScreenTarget() const override { return _screen; }
    Vector2Int TargetSize(RenderTargetHandle target) const override {
        const NullTarget* record = _targets.Find(target);
        return record ? record->size : Vector2Int(0, 0);
    }
    void SetScreenSize(int width, int height) override {
        if (!CheckSize("SetScreenSize", width, height)) return;
        NullTarget* screen = _targets.Find(_screen);
        // Both records change in place, so handles to the screen and its texture stay the same
        // across a resize.
        screen->size = {width, height};
        _textures.Find(screen->texture)->size = {width, height};
    }
    // Nothing is rasterised, so callers get an empty image and should test for it.
    Image ReadPixels(RenderTargetHandle) override { return {}; }

    void Present() override {}
    void Finish() override {}

protected:
    FrameStats Execute(const DrawList& frame, std::span<const DrawItem* const> order) override {
        FrameStats stats;
        // Without a live target the whole frame counts as skipped: 5 recorded items give skipped =
        // 5 and draws = 0.
        if (!_targets.Find(frame.Target())) {
            LogErrorOnce("render: EndFrame: the frame's render target is null or destroyed; nothing drawn");
            stats.skipped = static_cast<int>(frame.Items().size());
            return stats;
        }
        for (const DrawItem* item : order) {
            // Handles are resolved now and not when Draw was called, so a mesh or shader destroyed
            // in between makes its draw count as skipped.
            const NullMesh* mesh = _meshes.Find(item->mesh);
            const NullShader* shader = _shaders.Find(item->material.shader);
            if (!mesh || !shader) {
                LogErrorOnce("render: Draw: mesh or shader handle is null or destroyed; draw skipped");
                ++stats.skipped;
                continue;
            }
            // The callback tells the base class whether this shader declares a given name. An
            // unknown name does not stop the draw from being counted.
            ReportUnknownProperties(shader->name, *item, [&](const std::string& name) {
                return std::find(shader->properties.begin(), shader->properties.end(), name) != shader->properties.end();
            });
            ++stats.draws;
            stats.triangles += mesh->triangles;
        }
        // stateChanges is left for EndFrame to fill in.
        return stats;
    }

private:
    HandlePool<ShaderHandle, NullShader> _shaders;
    HandlePool<MeshHandle, NullMesh> _meshes;
    HandlePool<TextureHandle, NullTexture> _textures;
    HandlePool<RenderTargetHandle, NullTarget> _targets;
    RenderTargetHandle _screen;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateNullDevice(const DeviceOptions& options) {
    return std::make_unique<NullDevice>(options);
}

}  // namespace lt::gpu
