#pragma once
// Sprite: a region of a texture (in pixels) drawn as a flat quad in the XY plane (facing -Z, towards a camera
// looking along +Z), one world unit per pixelsPerUnit pixels, placed so that the pivot (0..1 of
// the region, from its bottom left) sits at the object.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/rect.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/texture.h"

namespace lt {

class Sprite {
public:
    /// The region `rect` (pixels from the bottom left). Null and an error line when the texture is
    /// null or the region is empty or leaves the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    /// The whole of a PNG file; null and an error line when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& path, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);

    std::string name = "Sprite";
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    /// The region in pixels.
    const Rect& rect() const { return _rect; }
    /// The region in texture coordinates, 0..1 from the bottom left.
    Rect uvRect() const;
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The quad in the sprite's local space, with the region's uvs.
    const Mesh& mesh() const { return _mesh; }

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Mesh _mesh;
};

/// In files the whole of a PNG file, { "asset": "sprites/arrow.png" } (pivot at the centre, 100
/// pixels per unit), or null. Every field naming the file shares one sprite and its texture.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<Sprite>& value, ReadContext& context);
};

}  // namespace lt
