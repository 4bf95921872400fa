#include <gtest/gtest.h>

#include <fstream>

#include <glm/gtc/matrix_transform.hpp>
#include <stb_image.h>

#include "offscreen_fixture.h"
#include "support/temp_dir.h"

namespace lt::gpu::test {
namespace {

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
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
    device->Draw(device->CreateMesh(MakePrimitive(Primitive::Quad)), shown, glm::scale(Matrix4x4(1), Vector3(2, 2, 1)));
    device->EndFrame();
    EXPECT_TRUE(device->ReadPixels(device->ScreenTarget()).pixels == drawn.pixels);
}

TEST(ImageTest, PngFilesHaveTheTopRowFirst) {
    Image image(3, 2, {0, 0, 255, 255});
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
    EXPECT_EQ(raw[w * 4 + 2], 255) << "second file row is the bottom row (blue)";
    stbi_image_free(raw);

    Image decoded = DecodeImage(bytes, "rows.png", error);
    EXPECT_TRUE(decoded.pixels == image.pixels);
}

TEST(ImageTest, UnreadableFilesGiveAnErrorNamingThem) {
    lt::test::TempDir dir;
    std::ofstream(dir / "junk.png") << "not a png";
    std::string error;
    EXPECT_TRUE(LoadPng(dir / "junk.png", error).Empty());
    EXPECT_NE(error.find("render: " + (dir / "junk.png").string() + ": cannot decode image"), std::string::npos) << error;
    EXPECT_TRUE(LoadPng(dir / "missing.png", error).Empty());
    EXPECT_NE(error.find("cannot read the image file (No such file or directory)"), std::string::npos) << error;
    EXPECT_FALSE(WritePng(Image(), dir / "empty.png", error));
}

}  // namespace
}  // namespace lt::gpu::test
