#include "platform/render/utf8.h"

#include <cstdint>

namespace lt::gpu {
namespace {

// A lead byte's sequence length and the range its second byte must fall in (Unicode table 3-7);
// the narrowed ranges are what exclude overlong forms, surrogates and values past U+10FFFF.
struct Lead {
    int length;
    uint8_t secondLow, secondHigh;
};

Lead Classify(uint8_t b) {
    if (b < 0x80) return {1, 0, 0};
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};  // continuation byte, C0, C1, F5..FF: never a lead
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t lead = static_cast<uint8_t>(text[i]);
        const Lead kind = Classify(lead);
        if (kind.length == 0) {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        char32_t code = kind.length == 1 ? lead : lead & (0x7F >> kind.length);
        int taken = 1;
        for (; taken < kind.length && i + taken < text.size(); ++taken) {
            const uint8_t b = static_cast<uint8_t>(text[i + taken]);
            const uint8_t low = taken == 1 ? kind.secondLow : 0x80, high = taken == 1 ? kind.secondHigh : 0xBF;
            if (b < low || b > high) break;
            code = (code << 6) | (b & 0x3F);
        }
        out.push_back(taken == kind.length ? code : kReplacementCharacter);
        i += taken;
    }
    return out;
}

}  // namespace lt::gpu
