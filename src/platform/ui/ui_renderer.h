#pragma once
// UiRenderer: draws the screen-space canvases through the render device, over whatever the
// target holds: its own pass with the depth cleared and the colour kept, so the UI is always on
// top of the 3D view. Call it once per frame after the scene's pass, before Present.
//
//   std::string error;
//   auto ui = lt::UiRenderer::Create(device, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
//   lt::UiSystem::Current().SetTextMeasurer(ui->textMeasurer());   // layout measures as it draws
//   ...
//   ui->Render(device.ScreenTarget());
//
// Sprites and raw images draw with the textures the render system uploaded, so attach the same
// device to the RenderSystem.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/ui/text_measurer.h"
#include "platform/ui/ui_batcher.h"

namespace lt {

class UiRenderer {
public:
    /// Null and `error` ("ui: ...") when the font cannot be loaded.
    static std::unique_ptr<UiRenderer> Create(gpu::RenderDevice& device, const std::filesystem::path& fontPath, std::string& error,
                                              float atlasPixelHeight = 48);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws every enabled screen-space canvas onto the target. First it draws the world-space
    /// canvases into the texture of every camera that renders into one (a board seen by its own
    /// camera), so the raw images showing those textures show them this frame.
    gpu::FrameStats Render(gpu::RenderTargetHandle target);
    /// Draws every enabled world-space canvas through a camera, depth-tested against what the
    /// target holds (call it after the scene's pass, before Render).
    gpu::FrameStats RenderWorldCanvases(gpu::RenderTargetHandle target, const Matrix4x4& view, const Matrix4x4& projection);
    std::shared_ptr<const TextMeasurer> textMeasurer() const { return _measurer; }

private:
    UiRenderer(gpu::RenderDevice& device, std::shared_ptr<const gpu::FontAtlas> font);
    void DrawBatches(std::span<const UiBatch> batches);
    void RenderWorldCanvasesIntoCameraTextures();
    /// The render system's context when it draws on this device (images share its uploads),
    /// else the renderer's own.
    std::shared_ptr<GpuContext> Context() const;

    gpu::RenderDevice& _device;
    std::shared_ptr<const gpu::FontAtlas> _font;
    std::shared_ptr<const TextMeasurer> _measurer;
    gpu::TextureHandle _fontTexture;
    std::shared_ptr<GpuContext> _ownContext;
    gpu::Material _material;              // the default: "ui" shader, alpha blended
    std::vector<gpu::MeshHandle> _meshes;  // one per batch, reused pass to pass
    UiBatcher _batcher;
};

}  // namespace lt
