/*
 * Builds a textured quad for a pixel region of a texture. Load reads a file and passes its whole
 * area to Create, which checks the region and scale before the constructor divides by them. The
 * constructor builds the mesh once, and no setter changes the region, pivot or scale afterwards.
 */
#include "platform/render/scene/sprite.h"

#include <sstream>

#include "platform/core/log.h"

namespace lt {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {
    const Rect uv = uvRect();
    const Vector2 uv0 = uv.min(), uv1 = uv.max();
    // The corners are measured from the pivot in world units: a 200 x 100 region with pivot (0.5,
    // 0.5) at 100 pixels per unit spans (-1, -0.5) to (1, 0.5).
    const Vector2 lo = -_pivot * _rect.size() / _pixelsPerUnit, hi = (Vector2(1) - _pivot) * _rect.size() / _pixelsPerUnit;
    gpu::MeshData quad;
    quad.positions = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    quad.normals.assign(4, vec3::back);
    quad.uvs = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
    quad.indices = {0, 1, 2, 0, 2, 3};  // clockwise seen from -Z
    _mesh.SetData(std::move(quad));
}

Rect Sprite::uvRect() const {
    const Vector2 textureSize(_texture->width(), _texture->height());
    return Rect::MinMax(_rect.min() / textureSize, _rect.max() / textureSize);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        LogError("render: Sprite.Create: the texture is null");
        return nullptr;
    }
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Clipping leaves the region unchanged only when it lies within the texture: x 40 with width
    // 32 ends at 72, so a texture 64 wide would cut it.
    const bool inside = rect.Intersect(whole) == rect;
    // Written as !(pixelsPerUnit > 0) so that NaN is refused along with zero and negative values.
    if (rect.width <= 0 || rect.height <= 0 || !inside || !(pixelsPerUnit > 0)) {
        std::ostringstream line;
        line << "render: Sprite.Create: region (" << rect.x << ", " << rect.y << ") size (" << rect.width << ", "
             << rect.height << ") at " << pixelsPerUnit << " pixels per unit does not fit texture '" << texture->name
             << "' of " << texture->width() << " x " << texture->height();
        LogError(line.str());
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& path, Vector2 pivot, float pixelsPerUnit) {
    auto texture = Texture2D::Load(path);
    if (!texture) return nullptr;
    // The texture is passed as a copy of the pointer, because its name is still needed below.
    auto sprite = Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, pivot,
                         pixelsPerUnit);
    if (sprite) sprite->name = texture->name;
    return sprite;
}

}  // namespace lt
