// Text drawn the way the UI draws it: glyph quads from the atlas, the "ui" shader, a pixel camera.
#include <glm/gtc/matrix_transform.hpp>

#include "offscreen_fixture.h"
#include "platform/render/text_mesh.h"

namespace lt::gpu::test {
namespace {

TEST_F(OffscreenTest, TextShowsInkInsideItsMeasuredBoxOnly) {
    std::string error;
    auto font = FontAtlas::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24, error);
    ASSERT_TRUE(font) << error;
    TextureHandle atlas = device->CreateTexture(font->AtlasImage(), {});
    const char* text = "İşÜ";
    const Vector2 origin(10, 80);
    MeshHandle mesh = device->CreateMesh(BuildTextMesh(font->Layout(text, origin), Color::Yellow()));
    Material material{device->FindShader("ui")};
    material.blend = BlendMode::Alpha;
    material.properties.SetTexture("_BaseMap", atlas);

    device->BeginFrame(device->ScreenTarget(), Color::Black());
    device->SetViewProjection(Matrix4x4(1), glm::orthoLH(0.0f, float(kWidth), 0.0f, float(kHeight), -1.0f, 1.0f));
    device->Draw(mesh, material, Matrix4x4(1));
    device->EndFrame();
    Image image = device->ReadPixels(device->ScreenTarget());

    const float right = origin.x + font->MeasureWidth(text);
    const float top = origin.y + font->Ascent(), bottom = origin.y + font->Descent();
    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 p = image.Pixel(x, y);
            if (p.r < 128) continue;
            EXPECT_LT(p.b, 40) << "ink is the vertex colour, yellow";
            const bool inside = x >= origin.x - 1 && x <= right + 1 && y >= bottom - 1 && y <= top + 1;
            ++(inside ? inkInside : inkOutside);
        }
    }
    EXPECT_GT(inkInside, 50);
    EXPECT_EQ(inkOutside, 0);
    // The dot of İ stands above the cap height of the other letters: ink near the top of the box.
    bool inkNearTop = false;
    for (int x = int(origin.x); x < int(right); ++x) inkNearTop = inkNearTop || image.Pixel(x, int(top) - 2).r > 128;
    EXPECT_TRUE(inkNearTop) << "text upright, not mirrored vertically";
}

}  // namespace
}  // namespace lt::gpu::test
