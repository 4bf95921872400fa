#pragma once
// TextMeasurer: how big a UTF-8 string is at a font size, in canvas units. Layout and tests use
// the fixed-advance measurer; the renderer installs one backed by its font atlas.

#include <string_view>

#include "platform/core/math.h"

namespace lt {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Width of the widest line.
    virtual float LineWidth(std::string_view utf8, float fontSize) const = 0;
    virtual float LineHeight(float fontSize) const = 0;
    /// Width of the widest line and height of all lines ('\n' separates them).
    Vector2 Measure(std::string_view utf8, float fontSize) const;
};

/// Every character advances fontSize x advance; lines are fontSize x lineHeight apart.
class FixedAdvanceTextMeasurer final : public TextMeasurer {
public:
    explicit FixedAdvanceTextMeasurer(float advance = 0.5f, float lineHeight = 1.2f) : _advance(advance), _lineHeight(lineHeight) {}
    float LineWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize * _lineHeight; }

private:
    float _advance, _lineHeight;
};

}  // namespace lt
