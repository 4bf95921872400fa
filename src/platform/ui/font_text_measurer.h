#pragma once
// The text measurer backed by the renderer's font atlas: what the UI measures is what it draws.

#include <memory>

#include "platform/render/font_atlas.h"
#include "platform/ui/text_measurer.h"

namespace lt {

class FontTextMeasurer final : public TextMeasurer {
public:
    explicit FontTextMeasurer(std::shared_ptr<const gpu::FontAtlas> font) : _font(std::move(font)) {}
    float LineWidth(std::string_view utf8, float fontSize) const override {
        return _font->MeasureWidth(utf8) * fontSize / _font->PixelHeight();
    }
    float LineHeight(float fontSize) const override { return _font->LineHeight() * fontSize / _font->PixelHeight(); }

private:
    std::shared_ptr<const gpu::FontAtlas> _font;
};

}  // namespace lt
