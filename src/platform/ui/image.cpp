/*
 * Registers the fill modes and the fields of both image components for reflection, with Graphic as
 * their base.
 */
#include "platform/ui/image.h"

namespace lt {

LT_REGISTER_ENUM(ImageFill, {"None", ImageFill::None}, {"Horizontal", ImageFill::Horizontal}, {"Vertical", ImageFill::Vertical});

LT_REGISTER_COMPONENT(Image, Graphic) {
    field("sprite", &Image::_sprite);
    field("preserveAspect", &Image::_preserveAspect);
    field("fill", &Image::_fill);
    field("fillAmount", &Image::_fillAmount);
    field("material", &Image::_material);
}

LT_REGISTER_COMPONENT(RawImage, Graphic) {
    field("texture", &RawImage::_texture);
    // The corners are two separate fields here, though SetUvRect sets them together.
    field("uvMin", &RawImage::_uvMin);
    field("uvMax", &RawImage::_uvMax);
}

}  // namespace lt
