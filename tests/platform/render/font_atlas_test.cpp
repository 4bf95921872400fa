/*
 * Checks which characters a font atlas holds, where text layout puts their quads and how wide text
 * measures. The glyph tests share one atlas, loaded once for the suite and only read afterwards.
 * They compare quads with the font's own metrics, and look up the quads' uv rectangles in the
 * atlas image to see that a glyph was really drawn there. The loading test builds its own broken
 * files instead.
 */
#include <gtest/gtest.h>

#include "platform/render/font_atlas.h"
#include "platform/render/utf8.h"
#include "support/temp_dir.h"

#include <fstream>

namespace lt::gpu {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The static raw pointer takes over ownership from the returned smart pointer, so
        // TearDownTestSuite has to delete it.
        font = FontAtlas::Load(kFont, 32, error).release();
        ASSERT_NE(font, nullptr) << error;
    }
    static void TearDownTestSuite() { delete font; }
    static FontAtlas* font;
};
FontAtlas* FontAtlasTest::font = nullptr;

// Whether the atlas has ink inside the quad's uv rectangle.
bool HasInk(const FontAtlas& f, const GlyphQuad& q) {
    // The uvs run from 0 to 1, so multiplying by the atlas size gives pixels. One pixel with alpha
    // above 128 is enough; an empty rectangle or one pointing at blank atlas space gives false.
    const Image& atlas = f.AtlasImage();
    for (int y = int(q.uvMin.y * atlas.height); y < int(q.uvMax.y * atlas.height); ++y)
        for (int x = int(q.uvMin.x * atlas.width); x < int(q.uvMax.x * atlas.width); ++x)
            if (atlas.Pixel(x, y).a > 128) return true;
    return false;
}

TEST_F(FontAtlasTest, HoldsAsciiLatinOneAndTurkishLetters) {
    for (char32_t c : DecodeUtf8("AZaz09!? éñßÀÿ ğĞıİşŞçÇöÖüÜ…–€"))
        EXPECT_TRUE(font->HasGlyph(c)) << "U+" << std::hex << unsigned(c);
    EXPECT_TRUE(font->HasGlyph(kReplacementCharacter));
    EXPECT_FALSE(font->HasGlyph(U'中')) << "outside the atlas";
}

TEST_F(FontAtlasTest, GlyphQuadsSitOnTheBaselineWithInkWhereTheirUvsPoint) {
    const std::vector<GlyphQuad> quads = font->Layout("İg", {100, 50});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].character, U'İ');
    EXPECT_NEAR(quads[0].min.y, 50, 1.5f) << "a capital stands on the baseline";
    EXPECT_GT(quads[0].max.y, 50 + font->Ascent() * 0.6f) << "y runs up; the dot of İ is high";
    EXPECT_LT(quads[1].min.y, 50 - 3) << "g descends below the baseline";
    EXPECT_GE(quads[0].min.x, 100);
    EXPECT_GT(quads[1].min.x, quads[0].min.x);
    for (const GlyphQuad& q : quads) EXPECT_TRUE(HasInk(*font, q));
}

TEST_F(FontAtlasTest, SpacesAdvanceWithoutQuadsAndLinesBreakDownwards) {
    const std::vector<GlyphQuad> quads = font->Layout("a b\nc");
    // Five characters give three quads: the space and the line break draw nothing.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_GT(quads[1].min.x - quads[0].max.x, font->MeasureWidth(" ") * 0.5f);
    EXPECT_NEAR(quads[2].min.y, quads[0].min.y - font->LineHeight(), 1.0f);
    // Lines are not added up: the result is the width of "abc", the wider of the two.
    EXPECT_FLOAT_EQ(font->MeasureWidth("abc\nab"), font->MeasureWidth("abc"));
}

TEST_F(FontAtlasTest, MeasuringIncludesKerning) {
    // Kerning pulls the V under the A by more than one unit here, while HH has no such adjustment
    // and is exactly twice H.
    EXPECT_LT(font->MeasureWidth("AV"), font->MeasureWidth("A") + font->MeasureWidth("V") - 1);
    EXPECT_FLOAT_EQ(font->MeasureWidth("HH"), 2 * font->MeasureWidth("H"));
}

TEST_F(FontAtlasTest, InvalidBytesAndMissingCharactersDrawTheReplacementGlyph) {
    // Three separate cases, one quad each: a byte that cannot start a character, a valid character
    // the atlas lacks, and a three-byte sequence cut off after two bytes, which counts once and
    // not per byte.
    const std::vector<GlyphQuad> quads = font->Layout("\xFF" "中\xE2\x82");
    ASSERT_EQ(quads.size(), 3u);
    for (const GlyphQuad& q : quads) EXPECT_EQ(q.character, kReplacementCharacter);
    EXPECT_FLOAT_EQ(font->MeasureWidth("中"), font->MeasureWidth("\xFF"));
}

TEST(FontAtlasLoadTest, ABadFileGivesAnErrorNamingIt) {
    lt::test::TempDir dir;
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load reads it.
    std::ofstream(dir / "fake.ttf") << "definitely not a font, but long enough to parse";
    std::string error;
    EXPECT_EQ(FontAtlas::Load(dir / "fake.ttf", 32, error), nullptr);
    EXPECT_NE(error.find("render: " + (dir / "fake.ttf").string() + ": not a TrueType font"), std::string::npos) << error;
    EXPECT_EQ(FontAtlas::Load(dir / "none.ttf", 32, error), nullptr);
    EXPECT_NE(error.find("cannot read the font file (No such file or directory)"), std::string::npos) << error;
    // A folder, and a file too short to hold a font's header.
    EXPECT_EQ(FontAtlas::Load(dir.Path(), 32, error), nullptr);
    EXPECT_NE(error.find("cannot read the font file (Is a directory)"), std::string::npos) << error;
    std::ofstream(dir / "short.ttf") << "ttf";
    EXPECT_EQ(FontAtlas::Load(dir / "short.ttf", 32, error), nullptr);
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos) << error;
}

}  // namespace
}  // namespace lt::gpu
