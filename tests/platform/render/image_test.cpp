/*
 * Checks that images survive the way to a PNG file and back, and that damaged files are refused
 * with a message naming the file. In memory row 0 is the bottom row, while PNG stores the top row
 * first, so both writing and reading have to flip. The damaged cases start from a small valid
 * file, change a few of its bytes and decode it from memory. One test also renders a frame, saves
 * it and draws it back as a texture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <glm/gtc/matrix_transform.hpp>
#include <stb_image.h>

#include "offscreen_fixture.h"
#include "support/temp_dir.h"

namespace lt::gpu::test {
namespace {

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(OffscreenTest, PngWrittenFromARenderReadsBackAsTheSamePixels) {
    MeshHandle sphere = device->CreateMesh(MakePrimitive(Primitive::Sphere));
    device->BeginFrame(device->ScreenTarget(), Color(0.1f, 0.2f, 0.3f, 1));
    SetCameraAt({0, 0, -3});
    DrawColored(sphere, "lit", Color(1, 0.5f, 0.25f, 1), Matrix4x4(1));
    device->EndFrame();
    Image drawn = device->ReadPixels(device->ScreenTarget());

    lt::test::TempDir dir;
    std::string error;
    ASSERT_TRUE(WritePng(drawn, dir / "frame.png", error)) << error;
    Image loaded = LoadPng(dir / "frame.png", error);
    ASSERT_FALSE(loaded.Empty()) << error;
    EXPECT_EQ(loaded.width, drawn.width);
    EXPECT_EQ(loaded.height, drawn.height);
    EXPECT_TRUE(loaded.pixels == drawn.pixels);

    // Loaded as a texture and drawn over the whole screen pixel for pixel, it is the same frame.
    TextureHandle texture = device->LoadTexture(dir / "frame.png", {TextureFilter::Nearest, TextureWrap::Clamp});
    ASSERT_EQ(device->TextureSize(texture), Vector2Int(kWidth, kHeight));
    Material shown{device->FindShader("unlit")};
    shown.properties.SetTexture("_BaseMap", texture);
    device->BeginFrame(device->ScreenTarget(), Color::Black());
    // Doubling the quad puts its corners at -1 and 1, so it fills the screen with no camera set in
    // this frame, and each texel lands on one pixel.
    device->Draw(device->CreateMesh(MakePrimitive(Primitive::Quad)), shown, glm::scale(Matrix4x4(1), Vector3(2, 2, 1)));
    device->EndFrame();
    EXPECT_TRUE(device->ReadPixels(device->ScreenTarget()).pixels == drawn.pixels);
}

TEST(ImageTest, PngFilesHaveTheTopRowFirst) {
    Image image(3, 2, {0, 0, 255, 255});
    // Row 1 is the upper one because y runs up; row 0 keeps the blue fill.
    for (int x = 0; x < 3; ++x) image.SetPixel(x, 1, {255, 0, 0, 255});  // top row red
    lt::test::TempDir dir;
    std::string error;
    ASSERT_TRUE(WritePng(image, dir / "rows.png", error)) << error;
    // Read the file with stb itself, which keeps the file's top-down order.
    std::vector<uint8_t> bytes = FileBytes(dir / "rows.png");
    int w = 0, h = 0, channels = 0;
    uint8_t* raw = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw[0], 255) << "first file row is the image's top row (red)";
    // A row is 3 pixels of 4 bytes, so the second starts at byte 12 and its blue value is byte 14.
    EXPECT_EQ(raw[w * 4 + 2], 255) << "second file row is the bottom row (blue)";
    stbi_image_free(raw);

    Image decoded = DecodeImage(bytes, "rows.png", error);
    EXPECT_TRUE(decoded.pixels == image.pixels);
}

TEST(ImageTest, AnEmptyImageDataChunkIsSkipped) {
    Image image(2, 2, {10, 20, 30, 255});
    // One differing pixel makes a flipped or shifted result visible, which a single colour would
    // hide.
    image.SetPixel(1, 1, {200, 0, 0, 255});
    lt::test::TempDir dir;
    std::string error;
    ASSERT_TRUE(WritePng(image, dir / "empty_chunk.png", error)) << error;
    std::vector<uint8_t> bytes = FileBytes(dir / "empty_chunk.png");
    // An empty IDAT (length 0, its CRC) before the one that holds the pixels: legal, and once
    // undefined behaviour in the decoder.
    const uint8_t empty[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    const auto data = std::search(bytes.begin(), bytes.end(), empty + 4, empty + 8);
    ASSERT_NE(data, bytes.end());
    // The match is the chunk's type, and its length field is the 4 bytes before it. Inserting
    // there puts the empty chunk in front of the whole original one. Each PNG chunk has its own
    // CRC, so nothing else needs updating.
    bytes.insert(data - 4, std::begin(empty), std::end(empty));
    const Image decoded = DecodeImage(bytes, "empty_chunk.png", error);
    EXPECT_TRUE(decoded.pixels == image.pixels) << error;
}

// A few bytes that claim more than they hold are refused before anything is allocated for them.
struct ClaimCase {
    const char* name;
    // 16 and 20 are the width and height in the PNG header, after the 8-byte signature and the
    // header chunk's length and type. 0 selects the length field of the image data chunk.
    size_t at;           // where the written 2 x 2 PNG is changed
    uint32_t value;      // the big-endian number written there
    const char* error;
};

class PngClaims : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(PngClaims, AreRefusedWithTheReason) {
    const ClaimCase& c = GetParam();
    lt::test::TempDir dir;
    std::string error;
    ASSERT_TRUE(WritePng(Image(2, 2, {1, 2, 3, 255}), dir / "small.png", error)) << error;
    std::vector<uint8_t> bytes = FileBytes(dir / "small.png");
    const size_t at = c.at == 0 ? static_cast<size_t>(std::search(bytes.begin(), bytes.end(), "IDAT", "IDAT" + 4) - bytes.begin()) - 4 : c.at;
    // Highest byte first, as PNG stores its numbers: 100000 becomes 00 01 86 A0. The chunk's CRC
    // is left as it was, and the expected message is still about the claim and not about the
    // checksum.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(c.value >> (24 - 8 * i));
    EXPECT_TRUE(DecodeImage(bytes, "small.png", error).Empty());
    EXPECT_EQ(error, std::string("render: small.png: ") + c.error);
}

// 16384 is the largest side allowed, so it passes the size limit and is refused for the next
// reason: the data of a 2 x 2 image cannot fill 16384 rows. One more, 16385, already fails the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngClaims,
    ::testing::Values(ClaimCase{"Width", 16, 100000, "the image is 100000 x 2, larger than the largest texture (16384 a side)"},
                      ClaimCase{"Height", 20, 16385, "the image is 2 x 16385, larger than the largest texture (16384 a side)"},
                      ClaimCase{"PixelsTheDataCannotHold", 20, 16384, "cannot decode image (its image data is far too short for 2 x 16384)"},
                      ClaimCase{"ChunkLength", 0, 0x7fffffff, "cannot decode image (a chunk runs past the end of the file)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageTest, UnreadableFilesGiveAnErrorNamingThem) {
    lt::test::TempDir dir;
    std::ofstream(dir / "junk.png") << "not a png";
    std::string error;
    EXPECT_TRUE(LoadPng(dir / "junk.png", error).Empty());
    EXPECT_NE(error.find("render: " + (dir / "junk.png").string() + ": cannot decode image"), std::string::npos) << error;
    EXPECT_TRUE(LoadPng(dir / "missing.png", error).Empty());
    EXPECT_NE(error.find("cannot read the image file (No such file or directory)"), std::string::npos) << error;
    // An image without pixels has nothing to encode, so writing reports failure.
    EXPECT_FALSE(WritePng(Image(), dir / "empty.png", error));
}

}  // namespace
}  // namespace lt::gpu::test
