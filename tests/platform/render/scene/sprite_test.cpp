/*
 * Checks how sprites are cut from a texture, placed by their pivot and tinted. A small PNG with a
 * different colour in each part is written to a temporary folder and loaded, and points in the
 * world are turned into pixels through the camera to see which texel landed there. The last test
 * needs no device and covers input that must give null.
 */
#include "scene_fixture.h"

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt::test {
namespace {

using SpriteTest = OffscreenSceneTest;

// A 4 x 2 PNG: the left half red, the right half blue, the top-right pixel green.
std::filesystem::path WriteTestPng(const TempDir& dir) {
    gpu::Image image(4, 2, {255, 0, 0, 255});
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) image.SetPixel(x, y, {0, 0, 255, 255});
    image.SetPixel(3, 1, {0, 255, 0, 255});
    std::string error;
    const std::filesystem::path path = dir / "flag.png";
    // An ASSERT cannot be used here because it returns without a value, so a failed write is
    // recorded and the path is returned anyway.
    EXPECT_TRUE(gpu::WritePng(image, path, error)) << error;
    return path;
}

TEST_F(SpriteTest, ASpriteRendersItsPngWithItsColourAndPivot) {
    TempDir dir;
    auto sprite = Sprite::Load(WriteTestPng(dir), {0.5f, 0.5f}, 2);  // 2 x 1 world units
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "flag");
    // Texels are half a unit wide here, and linear filtering would mix neighbouring colours at the
    // sampled points.
    sprite->texture()->options.filter = gpu::TextureFilter::Nearest;
    Camera& camera = MakeCamera({0, 0, -5});
    camera.orthographic = true;
    camera.orthographicSize = 2;  // the view is 2 units wide
    camera.backgroundColor = Color::Black();
    SpriteRenderer& renderer = GameObject::Create("Flag").AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;

    auto at = [&](Vector3 world) {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return std::pair{int(p.x), int(p.y)};
    };
    gpu::Image screen = RenderScreen();
    // The sprite spans x from -1 to 1 and y from -0.5 to 0.5, with two texels a unit. So x = -0.6
    // falls in column 0, 0.3 in column 2 and 0.8 in column 3; y = -0.2 is row 0 and 0.3 is row 1.
    // The last point, at y = 0.8, is above the sprite.
    auto [lx, ly] = at({-0.6f, -0.2f, 0});
    auto [rx, ry] = at({0.3f, -0.2f, 0});
    auto [gx, gy] = at({0.8f, 0.3f, 0});
    auto [ox, oy] = at({0, 0.8f, 0});
    EXPECT_TRUE(PixelNear(screen, lx, ly, Color::Red()));
    EXPECT_TRUE(PixelNear(screen, rx, ry, Color::Blue()));
    EXPECT_TRUE(PixelNear(screen, gx, gy, Color::Green()));  // rows run bottom to top
    EXPECT_TRUE(PixelNear(screen, ox, oy, Color::Black()));

    renderer.color = Color(1, 1, 1, 0.5f);
    screen = RenderScreen();
    // Red at half alpha over the black background: 0.5 * 1 + 0.5 * 0 = 0.5.
    EXPECT_TRUE(PixelNear(screen, lx, ly, Color(0.5f, 0, 0)));

    // A pivot at the bottom left puts the sprite's corner at the object.
    renderer.color = Color::White();
    // The same 4 x 2 texels at two a unit now run from (0, 0) to (2, 1), which is what the bounds
    // must report below.
    renderer.sprite = Sprite::Create(sprite->texture(), {0, 0, 4, 2}, {0, 0}, 2);
    screen = RenderScreen();
    auto [cx, cy] = at({0.1f, 0.1f, 0});
    auto [dx, dy] = at({-0.1f, -0.1f, 0});
    EXPECT_TRUE(PixelNear(screen, cx, cy, Color::Red()));
    EXPECT_TRUE(PixelNear(screen, dx, dy, Color::Black()));
    const Bounds box = renderer.bounds();
    EXPECT_EQ(box.min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.max(), Vector3(2, 1, 0));
}

TEST_F(SpriteTest, ASubRegionShowsOnlyItsPixels) {
    TempDir dir;
    auto texture = Texture2D::Load(WriteTestPng(dir));
    ASSERT_TRUE(texture);
    texture->options.filter = gpu::TextureFilter::Nearest;
    Camera& camera = MakeCamera({0, 0, -5});
    camera.orthographic = true;
    camera.orthographicSize = 2;
    SpriteRenderer& renderer = GameObject::Create("Blue").AddComponent<SpriteRenderer>();
    // Column 2 is blue in both rows. The green texel sits in column 3, so it would show only if
    // the region were read too wide.
    renderer.sprite = Sprite::Create(texture, {2, 0, 1, 2}, {0.5f, 0.5f}, 1);  // a blue column
    const gpu::Image screen = RenderScreen();
    const Vector3 p = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(PixelNear(screen, int(p.x), int(p.y), Color::Blue()));
}

TEST(SpriteAssetTest, BadSpritesAreRefusedWithAClearError) {
    LogCapture log;
    TempDir dir;
    EXPECT_EQ(Sprite::Load(dir / "missing.png"), nullptr);
    EXPECT_FALSE(log.Errors().empty());
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->name = "tiny";
    // The region starts inside the texture but ends at 2 + 4 = 6, past its size of 4.
    EXPECT_EQ(Sprite::Create(texture, {2, 2, 4, 4}), nullptr);
    EXPECT_TRUE(log.Contains("render: Sprite.Create: region (2, 2) size (4, 4) at 100 pixels per unit"));
    EXPECT_TRUE(log.Contains("does not fit texture 'tiny' of 4 x 4"));
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
}

}  // namespace
}  // namespace lt::test
