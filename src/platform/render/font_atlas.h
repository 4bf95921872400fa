#pragma once
// A font rasterised into an RGBA8 atlas (white, coverage in alpha, for the "ui" shader), with glyph
// quads, advances and kerning for laying out one or more lines of UTF-8 text.
//
// Covers ASCII, Latin-1, Latin Extended-A (Turkish ğ Ğ ı İ ş Ş among others), common punctuation
// (dashes, quotes, ellipsis), the euro sign and U+FFFD. A character outside the atlas, and every malformed byte
// sequence, is drawn as U+FFFD (or '?' when the font has no U+FFFD).
//
// Layout units are pixels with y up: the pen starts on the baseline at the origin, lines go down
// by LineHeight() at each '\n'.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace lt::gpu {

struct GlyphQuad {
    Vector2 min, max;      // pixels, y up
    Vector2 uvMin, uvMax;  // atlas uvs, (0, 0) bottom left
    char32_t character;
};

class FontAtlas {
public:
    /// Null and `error` ("render: <path>: ...") when the file is missing or is not a font.
    static std::unique_ptr<FontAtlas> Load(const std::filesystem::path& ttfPath, float pixelHeight, std::string& error);
    ~FontAtlas();

    const Image& AtlasImage() const;
    float PixelHeight() const;
    float Ascent() const;   // above the baseline, positive
    float Descent() const;  // below the baseline, negative
    float LineHeight() const;

    /// Whether the atlas has a glyph of its own for the character (rather than U+FFFD).
    bool HasGlyph(char32_t character) const;
    /// Quads of the glyphs with ink; spaces only move the pen.
    std::vector<GlyphQuad> Layout(std::string_view utf8, Vector2 origin = {0, 0}) const;
    /// The advance of the widest line, kerning included.
    float MeasureWidth(std::string_view utf8) const;

private:
    struct Impl;
    explicit FontAtlas(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace lt::gpu
