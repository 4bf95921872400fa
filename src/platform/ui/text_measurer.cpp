/*
 * Sizes text by counting line breaks and taking the widest line.
 */
#include "platform/ui/text_measurer.h"

#include <algorithm>

namespace lt {

Vector2 TextMeasurer::Measure(std::string_view utf8, float fontSize) const {
    // An empty string still counts as one line, and a trailing '\n' adds one.
    const auto lines = static_cast<float>(std::count(utf8.begin(), utf8.end(), '\n') + 1);
    return {LineWidth(utf8, fontSize), lines * LineHeight(fontSize)};
}

float FixedAdvanceTextMeasurer::LineWidth(std::string_view utf8, float fontSize) const {
    int widest = 0, current = 0;
    for (const char c : utf8) {
        if (c == '\n') {
            current = 0;
            continue;
        }
        // Count code points: every byte but UTF-8 continuation bytes starts one.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) widest = std::max(widest, ++current);
    }
    // "ab\ncde" at size 20 with advance 0.5 gives 3 * 0.5 * 20 = 30.
    return static_cast<float>(widest) * _advance * fontSize;
}

}  // namespace lt
