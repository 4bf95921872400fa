/*
 * Turns the visible graphics of all canvases of one render mode into textured quads, gathered in
 * as few batches as draw order allows. Build walks the canvases in sorted order and hands each
 * graphic to the Add method for its kind, which works out corners, uvs and faded colour; AddQuad
 * then clips the quad and appends it to the batch that BatchFor picks. The GPU context, the
 * flatten flag and the count of used batches are shared state that Build sets up first, so the Add
 * methods rely on being called from within it.
 */
#include "platform/ui/ui_batcher.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_traversal.h"

namespace lt {
namespace {

constexpr float kAxisTolerance = 1e-3f;

// Corners run bottom-left, bottom-right, top-left, top-right. Only the bottom and left edges are
// tested, which is enough for a rectangle put through a matrix; the last two conditions rule out
// mirrored and empty quads.
bool IsAxisAligned(const Vector3 (&c)[4]) {
    return std::abs(c[0].y - c[1].y) < kAxisTolerance && std::abs(c[0].x - c[2].x) < kAxisTolerance &&
           c[1].x > c[0].x && c[2].y > c[0].y;
}

Color Faded(Color color, const UiNodeState& state) { return color.WithAlpha(color.a * state.alpha); }

}  // namespace

std::span<const UiBatch> UiBatcher::Build(const std::shared_ptr<GpuContext>& gpu, gpu::TextureHandle fontTexture,
                                          CanvasRenderMode mode) {
    _gpu = gpu;
    // Only the meshes are emptied; the entries stay in the vector for BatchFor to hand out again.
    for (size_t i = 0; i < _used; ++i) _batches[i].mesh = {};
    _used = 0;
    _flatten = mode == CanvasRenderMode::ScreenSpaceOverlay;
    for (Canvas* canvas : UiSystem::Current().SortedCanvases()) {
        if (canvas->renderMode() != mode) continue;
        ForEachGraphic(*canvas, [&](Graphic& graphic, const UiNodeState& state, int) {
            if (state.alpha <= 0) return;
            if (auto* image = dynamic_cast<Image*>(&graphic)) AddImage(*image, state);
            else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) AddRawImage(*raw, state);
            else if (auto* text = dynamic_cast<Text*>(&graphic)) AddText(*text, state, fontTexture);
        });
    }
    _gpu.reset();
    // The span points into _batches, so it holds only until the next Build.
    return {_batches.data(), _used};
}

gpu::TextureHandle UiBatcher::Upload(const Texture* texture) const {
    return texture && _gpu ? texture->Upload(_gpu) : gpu::TextureHandle{};
}

// Only the last batch can be extended, since joining an earlier one would change the draw order:
// textures A, B, A make three batches. A quad with a material always starts its own. Use the
// returned reference at once, as a later call may grow the vector and move its entries.
UiBatch& UiBatcher::BatchFor(gpu::TextureHandle texture, const std::shared_ptr<const Material>& material) {
    if (_used > 0) {
        UiBatch& last = _batches[_used - 1];
        if (!material && !last.material && last.texture == texture) return last;
    }
    if (_used == _batches.size()) _batches.emplace_back();
    UiBatch& batch = _batches[_used++];
    batch.texture = texture;
    batch.material = material;
    return batch;
}

void UiBatcher::AddQuad(Quad q, const UiNodeState& state, gpu::TextureHandle texture, const std::shared_ptr<const Material>& material) {
    if (state.clipped && _flatten) {
        if (IsAxisAligned(q.corners)) {
            const Rect whole = Rect::MinMax(Vector2(q.corners[0]), Vector2(q.corners[3]));
            const Rect kept = whole.Intersect(state.clip);
            // Leaving here drops quads wholly outside the clip.
            if (kept.width <= 0 || kept.height <= 0) return;
            // Cut the uvs in the same proportions as the rectangle.
            const Vector2 uvSpan = q.uvMax - q.uvMin;
            const Vector2 from = (kept.min() - whole.min()) / whole.size(), to = (kept.max() - whole.min()) / whole.size();
            // A quad over x 0..100 clipped to 25..100 has from.x 0.25 and to.x 1, so uvs of 0..0.5
            // become 0.125..0.5. Both are computed before q's own uvs are overwritten.
            const Vector2 uvMin = q.uvMin + uvSpan * from, uvMax = q.uvMin + uvSpan * to;
            const float z = q.corners[0].z;
            q.corners[0] = {kept.x, kept.y, z};
            q.corners[1] = {kept.x + kept.width, kept.y, z};
            q.corners[2] = {kept.x, kept.y + kept.height, z};
            q.corners[3] = {kept.x + kept.width, kept.y + kept.height, z};
            q.uvMin = uvMin;
            q.uvMax = uvMax;
        }
    }
    gpu::MeshData& mesh = BatchFor(texture, material).mesh;
    // Indices count from the start of the batch's mesh, so a second quad begins at 4.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const Vector3& c : q.corners) mesh.positions.push_back({c.x, c.y, _flatten ? 0 : c.z});
    mesh.uvs.insert(mesh.uvs.end(), {{q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y}});
    mesh.colors.insert(mesh.colors.end(), 4, q.color);
    // Clockwise seen from -Z, like the quad primitive and text meshes.
    mesh.indices.insert(mesh.indices.end(), {first, first + 3, first + 1, first, first + 2, first + 3});
}

namespace {

/// A quad covering `r` in the element's own space, placed on screen by its matrix.
void PlaceRect(const RectTransform& rt, const Rect& r, Vector3 (&corners)[4]) {
    const Matrix4x4& m = rt.localToWorldMatrix();
    corners[0] = MultiplyPoint(m, {r.x, r.y, 0});
    corners[1] = MultiplyPoint(m, {r.x + r.width, r.y, 0});
    corners[2] = MultiplyPoint(m, {r.x, r.y + r.height, 0});
    corners[3] = MultiplyPoint(m, {r.x + r.width, r.y + r.height, 0});
}

}  // namespace

void UiBatcher::AddImage(const Image& image, const UiNodeState& state) {
    const RectTransform& rt = image.rectTransform();
    Rect r = rt.rect();
    const Sprite* sprite = image.sprite().get();
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    Vector2 uvMin = uv.min(), uvMax = uv.max();
    if (image.preserveAspect() && sprite && r.width > 0 && r.height > 0) {
        const Vector2 pixels = sprite->rect().size();
        // The smaller ratio makes the whole sprite fit: 50x50 pixels in a 200x100 rectangle scale
        // by 2 to 100x100, centred. This comes before the fill, which then cuts the fitted
        // rectangle.
        const float scale = std::min(r.width / pixels.x, r.height / pixels.y);
        const Vector2 size = pixels * scale;
        r = {r.center().x - size.x * 0.5f, r.center().y - size.y * 0.5f, size.x, size.y};
    }
    const float fill = image.fill() == ImageFill::None ? 1.0f : image.fillAmount();
    if (fill <= 0) return;
    // The origin stays, so the fill grows from the left, or from the bottom when vertical.
    // Shrinking the uvs by the same factor crops the picture instead of squeezing it.
    if (image.fill() == ImageFill::Horizontal) {
        r.width *= fill;
        uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
    } else if (image.fill() == ImageFill::Vertical) {
        r.height *= fill;
        uvMax.y = uvMin.y + (uvMax.y - uvMin.y) * fill;
    }
    Quad q;
    PlaceRect(rt, r, q.corners);
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.color = Faded(image.color(), state);
    AddQuad(q, state, Upload(sprite ? sprite->texture().get() : nullptr), image.material());
}

void UiBatcher::AddRawImage(const RawImage& image, const UiNodeState& state) {
    Quad q;
    PlaceRect(image.rectTransform(), image.rectTransform().rect(), q.corners);
    q.uvMin = image.uvMin();
    q.uvMax = image.uvMax();
    q.color = Faded(image.color(), state);
    // With no material, neighbouring raw images of the same texture share a batch.
    AddQuad(q, state, Upload(image.texture().get()), nullptr);
}

void UiBatcher::AddText(const Text& text, const UiNodeState& state, gpu::TextureHandle fontTexture) {
    if (text.text().empty() || !_font) return;
    const RectTransform& rt = text.rectTransform();
    const Rect r = rt.rect();
    // Converts font pixels to canvas units: size 16 with a font 32 pixels high gives 0.5.
    const float k = text.fontSize() / _font->PixelHeight();
    const std::string_view all = text.text();
    const auto lineCount = static_cast<float>(std::count(all.begin(), all.end(), '\n') + 1);
    const float lineHeight = _font->LineHeight() * k;
    const int align = static_cast<int>(text.alignment());
    // MiddleRight is 5, hence column 2 and row 1.
    const int column = align % 3, row = align / 3;  // TextAnchor runs left to right, top to bottom
    // The top of the whole block of lines: three lines of 20 centred on y 0 start at 30.
    const float blockTop = row == 0 ? r.y + r.height : row == 1 ? r.center().y + lineHeight * lineCount * 0.5f : r.y + lineHeight * lineCount;
    const Matrix4x4& m = rt.localToWorldMatrix();
    const Color color = Faded(text.color(), state);

    float baseline = blockTop - _font->Ascent() * k;
    size_t start = 0;
    // The <= lets an empty line after a trailing '\n' take its turn, in step with lineCount. On
    // the last line end is all.size(), so start passes it and the loop stops.
    while (start <= all.size()) {
        const size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = all.substr(start, end - start);
        const float width = _font->MeasureWidth(line) * k;
        // Each line is aligned by its own width, so centred lines of different lengths start at
        // different places.
        const float left = column == 0 ? r.x : column == 1 ? r.center().x - width * 0.5f : r.x + r.width - width;
        for (const gpu::GlyphQuad& g : _font->Layout(line)) {
            const Vector2 lo = Vector2(left, baseline) + g.min * k, hi = Vector2(left, baseline) + g.max * k;
            Quad q;
            q.corners[0] = MultiplyPoint(m, {lo.x, lo.y, 0});
            q.corners[1] = MultiplyPoint(m, {hi.x, lo.y, 0});
            q.corners[2] = MultiplyPoint(m, {lo.x, hi.y, 0});
            q.corners[3] = MultiplyPoint(m, {hi.x, hi.y, 0});
            q.uvMin = g.uvMin;
            q.uvMax = g.uvMax;
            q.color = color;
            AddQuad(q, state, fontTexture, nullptr);
        }
        baseline -= lineHeight;
        start = end + 1;
    }
}

}  // namespace lt
