#pragma once
// Text: a UTF-8 label drawn with the UI font inside its rectangle, aligned by alignment, at
// fontSize canvas units (the line height is the font's, scaled). Lines break at '\n' only.

#include <string>

#include "platform/data/reflect.h"
#include "platform/ui/graphic.h"

namespace lt {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
    LT_REFLECT(Text);

public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0 ? size : 1.0f; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    /// The size the text needs, with the UI system's measurer (canvas units).
    Vector2 preferredSize() const;

private:
    std::string _text;
    float _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace lt
