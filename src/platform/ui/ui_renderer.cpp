/*
 * Draws UI batches through the render device in separate passes: world-space canvases into camera
 * textures first, then the screen-space ones onto the target. Each pass asks the one batcher for
 * its batches and draws them before the next pass builds, because both the batch storage and the
 * mesh list are reused. Texture uploads go through the render system's context when it is on this
 * device, so handles stay valid here.
 */
#include "platform/ui/ui_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/scene/camera.h"
#include "platform/render/scene/material.h"
#include "platform/render/scene/render_system.h"
#include "platform/render/scene/texture.h"
#include "platform/ui/font_text_measurer.h"
#include "platform/ui/ui_system.h"

namespace lt {

std::unique_ptr<UiRenderer> UiRenderer::Create(gpu::RenderDevice& device, const std::filesystem::path& fontPath, std::string& error,
                                               float atlasPixelHeight) {
    std::string fontError;
    std::shared_ptr<const gpu::FontAtlas> font = gpu::FontAtlas::Load(fontPath, atlasPixelHeight, fontError);
    if (!font) {
        error = "ui: the UI font cannot be loaded: " + fontError;
        return nullptr;
    }
    return std::unique_ptr<UiRenderer>(new UiRenderer(device, std::move(font)));
}

// The font is copied into several members, so no initializer may move it while later ones still
// read it.
UiRenderer::UiRenderer(gpu::RenderDevice& device, std::shared_ptr<const gpu::FontAtlas> font)
    : _device(device),
      _font(font),
      _measurer(std::make_shared<FontTextMeasurer>(font)),
      _fontTexture(device.CreateTexture(font->AtlasImage())),
      _ownContext(std::make_shared<GpuContext>(GpuContext{device})),
      _material(device.FindShader("ui")),
      _batcher(font) {
    _material.blend = gpu::BlendMode::Alpha;
    _material.doubleSided = true;  // a mirrored element (negative scale) still shows
}

UiRenderer::~UiRenderer() {
    for (gpu::MeshHandle mesh : _meshes) _device.DestroyMesh(mesh);
    _device.DestroyTexture(_fontTexture);
}

gpu::FrameStats UiRenderer::Render(gpu::RenderTargetHandle target) {
    // This must come before BeginFrame below, since it opens and ends a frame of its own for each
    // camera.
    RenderWorldCanvasesIntoCameraTextures();
    const Vector2 size(_device.TargetSize(target));
    _device.BeginFrame(target, std::nullopt, true);
    // Pixels with the origin at the bottom left; elements lie at z = 0, inside the depth range.
    _device.SetViewProjection(Matrix4x4(1), glm::orthoLH(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f));
    DrawBatches(_batcher.Build(Context(), _fontTexture, CanvasRenderMode::ScreenSpaceOverlay));
    return _device.EndFrame();
}

gpu::FrameStats UiRenderer::RenderWorldCanvases(gpu::RenderTargetHandle target, const Matrix4x4& view, const Matrix4x4& projection) {
    // Unlike the screen pass, this one passes false to keep the target's depth, which lets scene
    // objects hide parts of a canvas.
    _device.BeginFrame(target, std::nullopt, false);
    _device.SetViewProjection(view, projection);
    DrawBatches(_batcher.Build(Context(), _fontTexture, CanvasRenderMode::WorldSpace));
    return _device.EndFrame();
}

void UiRenderer::RenderWorldCanvasesIntoCameraTextures() {
    RenderSystem& render = RenderSystem::Current();
    const std::shared_ptr<GpuContext>& context = render.gpuContext();
    if (!context || &context->device != &_device) return;  // the textures live on the render system's device
    for (const Ref<Camera>& ref : render.cameras()) {
        const Camera* camera = ref.Get();
        if (!camera || !camera->isActiveAndEnabled() || !camera->targetTexture) continue;
        // A null handle means there is no texture to draw into, so the camera is skipped.
        if (const gpu::RenderTargetHandle texture = camera->targetTexture->Target(context))
            RenderWorldCanvases(texture, camera->worldToCameraMatrix(), camera->projectionMatrix());
    }
}

std::shared_ptr<GpuContext> UiRenderer::Context() const {
    const std::shared_ptr<GpuContext>& context = RenderSystem::Current().gpuContext();
    return context && &context->device == &_device ? context : _ownContext;
}

void UiRenderer::DrawBatches(std::span<const UiBatch> batches) {
    // EndFrame draws everything queued, so the next pass may refill the same meshes.
    for (size_t i = 0; i < batches.size(); ++i) {
        const UiBatch& batch = batches[i];
        // The list grows to the largest batch count so far: after a pass of 3, a pass of 5 updates
        // meshes 0 to 2 and creates 3 and 4. Surplus meshes stay for later passes until the
        // destructor frees them.
        if (i == _meshes.size()) _meshes.push_back(_device.CreateMesh(batch.mesh));
        else _device.UpdateMesh(_meshes[i], batch.mesh);
        // A fresh copy for each batch keeps the texture set below from carrying over into the next
        // one.
        gpu::Material material = _material;
        if (batch.material) {
            material = batch.material->Resolve(Context());
            // Blending and sidedness are forced on custom materials too, so vertex alpha and
            // mirrored elements work as with the default.
            material.blend = gpu::BlendMode::Alpha;
            material.doubleSided = true;
        }
        // With no batch texture, the material keeps whatever it already has for _BaseMap.
        if (batch.texture) material.properties.SetTexture("_BaseMap", batch.texture);
        _device.Draw(_meshes[i], material, Matrix4x4(1));
    }
}

}  // namespace lt
