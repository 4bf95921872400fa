#include "platform/render/scene/sprite.h"

#include <sstream>

#include "platform/core/log.h"

namespace lt {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Vector2 position, Vector2 size, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _position(position), _size(size), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {
    const Vector2 textureSize(_texture->width(), _texture->height());
    const Vector2 uv0 = _position / textureSize, uv1 = (_position + _size) / textureSize;
    const Vector2 lo = -_pivot * _size / _pixelsPerUnit, hi = (Vector2(1) - _pivot) * _size / _pixelsPerUnit;
    gpu::MeshData quad;
    quad.positions = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    quad.normals.assign(4, vec3::back);
    quad.uvs = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
    quad.indices = {0, 1, 2, 0, 2, 3};  // clockwise seen from -Z
    _mesh.SetData(std::move(quad));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector2 position, Vector2 size,
                                       Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        LogError("render: Sprite.Create: the texture is null");
        return nullptr;
    }
    const bool inside = position.x >= 0 && position.y >= 0 && position.x + size.x <= texture->width() &&
                        position.y + size.y <= texture->height();
    if (size.x <= 0 || size.y <= 0 || !inside || !(pixelsPerUnit > 0)) {
        std::ostringstream line;
        line << "render: Sprite.Create: region (" << position.x << ", " << position.y << ") size (" << size.x << ", "
             << size.y << ") at " << pixelsPerUnit << " pixels per unit does not fit texture '" << texture->name
             << "' of " << texture->width() << " x " << texture->height();
        LogError(line.str());
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), position, size, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& path, Vector2 pivot, float pixelsPerUnit) {
    auto texture = Texture2D::Load(path);
    if (!texture) return nullptr;
    auto sprite = Create(texture, {0, 0}, Vector2(texture->width(), texture->height()), pivot, pixelsPerUnit);
    if (sprite) sprite->name = texture->name;
    return sprite;
}

}  // namespace lt
