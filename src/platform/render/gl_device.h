#pragma once
// Backend-internal: the OpenGL 3.3 device shared by the offscreen and the window backends; only
// where its context and screen come from differs (GlContext).

#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl_api.h"
#include "platform/render/gl_context.h"
#include "platform/render/handle_pool.h"
#include "platform/render/render_device.h"

namespace lt::gpu {

struct GlUniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    int textureUnit = -1;        // samplers only
    PropertyValue defaultValue;  // the source's initialiser; a null texture reads white
};

struct GlShader {
    std::string name;
    GLuint program = 0;
    std::vector<GlUniform> properties;  // every active uniform but the device's own lt_ ones
    GLint objectToWorld = -1, matrixVP = -1, normalMatrix = -1;
    GLint lightDirection = -1, lightColor = -1, ambientColor = -1, time = -1;
};

/// Compiles and links; `error` says which step failed, with GL's log, when that fails.
bool BuildGlShader(GlShader& shader, std::string_view vertexSource, std::string_view fragmentSource,
                   std::string& error);

struct GlMesh {
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
    bool instanceAttributes = false;  // its vertex array reads the instance buffer too
};

struct GlTexture {
    GLuint id = 0;
    Vector2Int size{0, 0};
    bool ownedByTarget = false;
};

struct GlTarget {
    GLuint framebuffer = 0;  // 0: the window's back buffer
    GLuint depth = 0;
    TextureHandle texture;
    Vector2Int size{0, 0};
};

class GlDevice final : public RenderDevice {
public:
    /// The context must be current. `error` is set (and the device unusable) when the GL context
    /// does not offer what the device needs.
    GlDevice(Backend kind, std::unique_ptr<GlContext> context, const DeviceOptions& options, std::string& error);
    ~GlDevice() override;
    /// GL devices share the thread's current context, so only one lives at a time.
    static bool AnyAlive();

    Backend Kind() const override { return _kind; }
    std::string RendererName() const override;

    using RenderDevice::CreateShader;
    ShaderHandle CreateShader(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                              std::string& error) override;
    void DestroyShader(ShaderHandle shader) override;

    MeshHandle CreateMesh(const MeshData& data) override;
    bool UpdateMesh(MeshHandle mesh, const MeshData& data) override;
    void DestroyMesh(MeshHandle mesh) override;

    TextureHandle CreateTexture(const Image& image, TextureOptions options) override;
    bool UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;
    Vector2Int TextureSize(TextureHandle texture) const override;

    RenderTargetHandle CreateRenderTarget(int width, int height) override;
    void DestroyRenderTarget(RenderTargetHandle target) override;
    TextureHandle TargetTexture(RenderTargetHandle target) const override;
    RenderTargetHandle ScreenTarget() const override { return _screen; }
    Vector2Int TargetSize(RenderTargetHandle target) const override;
    void SetScreenSize(int width, int height) override;
    Image ReadPixels(RenderTargetHandle target) override;

    void Present() override { _context->Present(); }
    void Finish() override { glFinish(); }

protected:
    FrameStats Execute(const DrawList& frame, std::span<const DrawItem* const> order) override;

private:
    bool AllocateTarget(GlTarget& target, int width, int height);
    /// Binds the target for drawing or reading and returns its current size; null when stale.
    const GlTarget* BindTarget(RenderTargetHandle target, GLenum binding);
    void ApplyProperties(const GlShader& shader, const DrawItem& item);
    /// Whether the draw can join an instanced "lit" draw: opaque "lit" with no value but
    /// _BaseColor and _BaseMap.
    bool Instanceable(const DrawItem& item) const;
    /// The opaque draws after `first` in `order` (same camera) that share its mesh, culling and
    /// texture, gathered into _batch with `first`; the ones taken are marked in _drawn.
    void GatherBatch(std::span<const DrawItem* const> order, size_t first);
    /// Draws _batch as one instanced draw.
    void DrawBatch(GlMesh& mesh);
    void ApplyValue(const GlShader& shader, const GlUniform& uniform, const PropertyValue& value);

    Backend _kind;
    std::unique_ptr<GlContext> _context;
    HandlePool<ShaderHandle, GlShader> _shaders;
    HandlePool<MeshHandle, GlMesh> _meshes;
    HandlePool<TextureHandle, GlTexture> _textures;
    HandlePool<RenderTargetHandle, GlTarget> _targets;
    RenderTargetHandle _screen;
    GLuint _whiteTexture = 0;
    GLuint _fragmentQuery = 0;  // made on the first counted frame
    // Instancing of "lit": its instanced program, the per-instance data and the draws it takes.
    ShaderHandle _lit;
    GlShader _litInstanced;
    GLuint _instanceBuffer = 0;
    std::vector<float> _instanceData;
    std::vector<const DrawItem*> _batch;
    std::vector<char> _drawn;  // by place in the frame's order
};

}  // namespace lt::gpu
