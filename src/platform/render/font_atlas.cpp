/*
 * Bakes a fixed set of characters from a TrueType font into one square image with stb_truetype,
 * then places text against it. Load does the whole setup in order (read the bytes, start stb on
 * them, take the metrics, pack the glyphs, choose the fallback), and the other public methods only
 * read the result. Layout and MeasureWidth walk text the same way: decode, Find, kern against the
 * character drawn before, advance. A change to the pen's movement in one must therefore be made in
 * the other.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <unordered_map>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "platform/core/file_read.h"
#include "platform/render/utf8.h"

namespace lt::gpu {
namespace {

struct CodeRange {
    char32_t first, last;
};
// Both ends of a range are included. '?' and U+FFFD must stay covered, because Find falls back to
// one of them with at(), which throws when the character has no entry.
constexpr CodeRange kRanges[] = {
    {0x20, 0x7E},      // ASCII
    {0xA0, 0x17F},     // Latin-1 and Latin Extended-A
    {0x2013, 0x2026},  // dashes, quotes, bullet, ellipsis
    {0x20AC, 0x20AC},  // euro sign
    {0xFFFD, 0xFFFD},  // the replacement character
};
constexpr int kOversample = 2;
constexpr int kMaxAtlasSize = 4096;

}  // namespace

struct FontAtlas::Impl {
    std::vector<unsigned char> fontData;  // stbtt_fontinfo points into it
    stbtt_fontinfo info{};
    float pixelHeight = 0, scale = 0;
    float ascent = 0, descent = 0, lineGap = 0;
    Image atlas;
    struct Glyph {
        stbtt_packedchar packed;
        bool present;  // the font has it (stb packs the font's "missing" box otherwise)
        bool ink;      // false for spaces, whose packed box is only oversampling padding
    };
    std::unordered_map<char32_t, Glyph> glyphs;
    char32_t fallback = '?';

    // Yields the glyph to draw for c and, in drawn, the character it stands for. A character
    // outside the map and one the font lacks both end at the fallback; callers kern with drawn
    // rather than c, so the spacing fits the glyph on screen.
    const Glyph& Find(char32_t c, char32_t& drawn) const {
        auto it = glyphs.find(c);
        if (it == glyphs.end() || !it->second.present) {
            drawn = fallback;
            return glyphs.at(fallback);
        }
        drawn = c;
        return it->second;
    }

    float Kerning(char32_t previous, char32_t next) const {
        return stbtt_GetCodepointKernAdvance(&info, static_cast<int>(previous), static_cast<int>(next)) * scale;
    }

    // Rasterises every range into a square atlas, doubling its side until everything fits.
    bool Pack() {
        // Tries 256, 512, 1024, 2048 and 4096. Each try starts with fresh buffers, since a failed
        // one may have placed some of its glyphs.
        for (int side = 256; side <= kMaxAtlasSize; side *= 2) {
            std::vector<unsigned char> coverage(static_cast<size_t>(side) * side);
            std::vector<std::vector<stbtt_packedchar>> packed;
            std::vector<stbtt_pack_range> ranges;
            for (const CodeRange& r : kRanges) packed.emplace_back(r.last - r.first + 1);
            // stb writes the glyph records through these raw pointers, so packed is filled to its
            // final size first: ASCII, for example, needs 0x7E - 0x20 + 1 = 95 records.
            for (size_t i = 0; i < std::size(kRanges); ++i) {
                stbtt_pack_range range{};
                range.font_size = pixelHeight;
                range.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
                range.num_chars = static_cast<int>(packed[i].size());
                range.chardata_for_range = packed[i].data();
                ranges.push_back(range);
            }
            stbtt_pack_context context;
            // Stride 0 means tightly packed rows; the 1 pixel of padding keeps linear filtering at
            // a glyph's edge from picking up its neighbour.
            if (!stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr)) return false;
            stbtt_PackSetOversampling(&context, kOversample, kOversample);
            const bool fits =
                stbtt_PackFontRanges(&context, fontData.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
            // Frees what PackBegin allocated, so it has to run before the retry below as well.
            stbtt_PackEnd(&context);
            if (!fits) continue;
            // White with coverage in alpha; rows flipped into the bottom-up order of Image.
            atlas = Image(side, side, {255, 255, 255, 0});
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    atlas.pixels[(static_cast<size_t>(side - 1 - y) * side + x) * 4 + 3] = coverage[y * side + x];
            for (size_t i = 0; i < std::size(kRanges); ++i)
                for (size_t k = 0; k < packed[i].size(); ++k) {
                    const char32_t c = kRanges[i].first + static_cast<char32_t>(k);
                    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
                    glyphs[c] = {packed[i][k], index != 0, index != 0 && !stbtt_IsGlyphEmpty(&info, index)};
                }
            return true;
        }
        return false;
    }
};

FontAtlas::FontAtlas(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path& ttfPath, float pixelHeight, std::string& error) {
    const std::string where = "render: " + ttfPath.string() + ": ";
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(pixelHeight >= 1 && pixelHeight <= 512)) {
        error = where + "pixel height " + std::to_string(pixelHeight) + " is outside 1..512";
        return nullptr;
    }
    std::string bytes, why;
    if (!ReadWholeFile(ttfPath, bytes, why)) {
        error = where + "cannot read the font file (" + why + ")";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->fontData.assign(bytes.begin(), bytes.end());
    // The size first: the offset is read from the file's first bytes.
    const int offset = impl->fontData.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(impl->fontData.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->fontData.data(), offset)) {
        error = where + "not a TrueType font";
        return nullptr;
    }
    impl->pixelHeight = pixelHeight;
    // stb's scale makes ascent minus descent equal pixelHeight. With ascent 800, descent -200 and
    // line gap 100 in font units, 20 px gives a scale of 0.02, hence 16, -4 and 2 px and a
    // LineHeight of 22.
    impl->scale = stbtt_ScaleForPixelHeight(&impl->info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &lineGap);
    impl->ascent = ascent * impl->scale;
    impl->descent = descent * impl->scale;
    impl->lineGap = lineGap * impl->scale;
    if (!impl->Pack()) {
        error = where + "glyphs at " + std::to_string(pixelHeight) + " px do not fit a " +
                std::to_string(kMaxAtlasSize) + " px atlas";
        return nullptr;
    }
    if (stbtt_FindGlyphIndex(&impl->info, static_cast<int>(kReplacementCharacter)) != 0) impl->fallback = kReplacementCharacter;
    return std::unique_ptr<FontAtlas>(new FontAtlas(std::move(impl)));
}

const Image& FontAtlas::AtlasImage() const { return _impl->atlas; }
float FontAtlas::PixelHeight() const { return _impl->pixelHeight; }
float FontAtlas::Ascent() const { return _impl->ascent; }
float FontAtlas::Descent() const { return _impl->descent; }
float FontAtlas::LineHeight() const { return _impl->ascent - _impl->descent + _impl->lineGap; }

bool FontAtlas::HasGlyph(char32_t character) const {
    char32_t drawn = 0;
    _impl->Find(character, drawn);
    return drawn == character;
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view utf8, Vector2 origin) const {
    std::vector<GlyphQuad> quads;
    float penX = origin.x, baseline = origin.y;
    char32_t previous = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == '\n') {
            penX = origin.x;
            baseline -= LineHeight();
            previous = 0;
            continue;
        }
        char32_t drawn = 0;
        const Impl::Glyph& glyph = _impl->Find(c, drawn);
        if (previous) penX += _impl->Kerning(previous, drawn);
        // stb measures y downwards from the baseline and t downwards from the atlas's top row.
        float x = penX, y = 0;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(&glyph.packed, _impl->atlas.width, _impl->atlas.height, 0, &x, &y, &q, 0);
        // Top and bottom swap along with the axis: with the baseline at 0, y0 = -14 and y1 = 2
        // become max.y = 14 and min.y = -2, and t 0.25..0.5 becomes v 0.5..0.75.
        if (glyph.ink)
            quads.push_back({{q.x0, baseline - q.y1}, {q.x1, baseline - q.y0}, {q.s0, 1 - q.t1}, {q.s1, 1 - q.t0}, drawn});
        // stbtt_GetPackedQuad has added the advance to x. This runs for glyphs without ink too,
        // which is how spaces take up room.
        penX = x;
        previous = drawn;
    }
    return quads;
}

float FontAtlas::MeasureWidth(std::string_view utf8) const {
    float widest = 0, width = 0;
    char32_t previous = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == '\n') {
            width = 0;
            previous = 0;
            continue;
        }
        char32_t drawn = 0;
        const Impl::Glyph& glyph = _impl->Find(c, drawn);
        if (previous) width += _impl->Kerning(previous, drawn);
        width += glyph.packed.xadvance;
        // Updated after each glyph rather than at '\n', so the last line counts without a closing
        // newline.
        widest = std::max(widest, width);
        previous = drawn;
    }
    return widest;
}

}  // namespace lt::gpu
