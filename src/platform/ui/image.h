#pragma once
// Image: a sprite (or plain colour) filling its rectangle, tinted by its colour.
// RawImage: a whole texture (a PNG, or the render texture a camera draws into) or a uv region of it.
//
// preserveAspect: the sprite keeps its aspect ratio, centred in the rectangle.
// fill: Horizontal / Vertical draw only the first fillAmount (0..1) of it, from the left / bottom.
// material: drawn with this material (a shader by name and its values: the circle wipe, a shine)
// instead of the UI default; the renderer sets the sprite and colour on it.

#include <memory>

#include "platform/data/reflect.h"
#include "platform/ui/graphic.h"
#include "platform/render/scene/material.h"
#include "platform/render/scene/sprite.h"
#include "platform/render/scene/texture.h"

namespace lt {

enum class ImageFill { None, Horizontal, Vertical };

class Image : public Graphic {
    LT_REFLECT(Image);

public:
    /// Null: plain colour.
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    ImageFill fill() const { return _fill; }
    void SetFill(ImageFill fill) { _fill = fill; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// Null: the UI default. A material names its shader ("circle_wipe", "ui_shine"...) and values;
    /// the UI draws it alpha blended whatever its own blend says.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    std::shared_ptr<Sprite> _sprite;
    bool _preserveAspect = false;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    std::shared_ptr<Material> _material;
};

class RawImage : public Graphic {
    LT_REFLECT(RawImage);

public:
    /// Null: plain colour.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Vector2 uvMin() const { return _uvMin; }
    Vector2 uvMax() const { return _uvMax; }
    void SetUvRect(Vector2 min, Vector2 max) {
        _uvMin = min;
        _uvMax = max;
    }

private:
    std::shared_ptr<Texture> _texture;
    Vector2 _uvMin{0, 0}, _uvMax{1, 1};
};

}  // namespace lt
