#pragma once
// UiBatcher: turns the enabled canvases of one kind into batches of quads in draw order (lowest
// canvas first, then each canvas's draw order): screen pixels at z = 0 for screen-space canvases,
// world positions for world-space ones. Consecutive quads that share a texture and use the
// default UI material go into one batch. CPU only: no device needed.
//
// Colours are the graphic's colour times the CanvasGroup alphas above it, carried per vertex.
// On screen-space canvases RectMask clipping cuts axis-aligned quads (and their uvs) to the
// mask; a rotated quad under a mask, and anything on a world-space canvas, is drawn whole.

#include <memory>
#include <span>
#include <vector>

#include "platform/core/rect.h"
#include "platform/render/font_atlas.h"
#include "platform/render/handles.h"
#include "platform/render/mesh_data.h"
#include "platform/render/scene/gpu_context.h"
#include "platform/ui/canvas.h"

namespace lt {

class Image;
class Material;
class Texture;
class RawImage;
class Text;
struct UiNodeState;

struct UiBatch {
    gpu::TextureHandle texture;                // null: plain colour
    std::shared_ptr<const Material> material;  // null: the default UI material
    gpu::MeshData mesh;
};

class UiBatcher {
public:
    /// Text is laid out with this font (scaled from its pixel height to each label's size).
    explicit UiBatcher(std::shared_ptr<const gpu::FontAtlas> font) : _font(std::move(font)) {}

    /// This frame's batches, valid until the next call (their storage is reused). Sprites and raw
    /// images upload their textures to `gpu`; without one they draw as plain colour.
    std::span<const UiBatch> Build(const std::shared_ptr<GpuContext>& gpu, gpu::TextureHandle fontTexture,
                                   CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceOverlay);

private:
    struct Quad {
        Vector3 corners[4];  // bottom-left, bottom-right, top-left, top-right
        Vector2 uvMin, uvMax;
        Color color;
    };
    void AddImage(const Image& image, const UiNodeState& state);
    void AddRawImage(const RawImage& image, const UiNodeState& state);
    void AddText(const Text& text, const UiNodeState& state, gpu::TextureHandle fontTexture);
    void AddQuad(Quad quad, const UiNodeState& state, gpu::TextureHandle texture, const std::shared_ptr<const Material>& material);
    UiBatch& BatchFor(gpu::TextureHandle texture, const std::shared_ptr<const Material>& material);
    gpu::TextureHandle Upload(const Texture* texture) const;

    std::shared_ptr<const gpu::FontAtlas> _font;
    std::vector<UiBatch> _batches;
    size_t _used = 0;
    bool _flatten = true;  // screen space: z = 0 and masks clip
    std::shared_ptr<GpuContext> _gpu;  // during Build
};

}  // namespace lt
