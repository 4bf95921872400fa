/*
 * Draws small UI scenes through the real renderer into an offscreen target and checks single
 * pixels of the result. SetUp builds the device, the renderer and one canvas whose units are
 * pixels. A test then adds elements to the canvas, draws, reads the target back and compares
 * chosen points with expected colours. Pixel coordinates count from the bottom left, as the canvas
 * positions do, so a layout rectangle can be compared with the image directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

#include "platform/render/render_device.h"
#include "platform/render/mesh_data.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/screen_projector.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_renderer.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

constexpr int kWidth = 90, kHeight = 180;

bool Near(gpu::Rgba8 p, Color c, int tolerance = 8) {
    auto close = [&](uint8_t v, float want) { return std::abs(int(v) - int(want * 255 + 0.5f)) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// Pixels read back from the offscreen device; skipped where EGL cannot start.
class UiRendererTest : public UiTest {
protected:
    // A missing device skips the test, while a renderer that cannot be created fails it. Either
    // way the test body does not run, so tests may use device, ui and canvas unchecked.
    void SetUp() override {
        std::string error;
        device = gpu::CreateRenderDevice({.backend = gpu::Backend::Offscreen, .width = kWidth, .height = kHeight}, error);
        if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
        ui = UiRenderer::Create(*device, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
        ASSERT_TRUE(ui) << error;
        // Replaces the phone-sized screen set by the base fixture. With the canvas reference equal
        // to the screen the scale is 1, so element sizes are pixels.
        UiSystem::Current().SetScreenSize({kWidth, kHeight});
        UiSystem::Current().SetTextMeasurer(ui->textMeasurer());
        canvas = &MakeCanvas("Canvas", {kWidth, kHeight});
    }
    // The renderer was created from the device, so it is released first. After a skip both
    // pointers are null and the resets do nothing.
    void TearDown() override {
        ui.reset();
        device.reset();
    }
    // The empty frame gives the target a black background; the UI is then rendered on top of it,
    // after the frame has ended.
    gpu::Image Draw() {
        device->BeginFrame(device->ScreenTarget(), Color::Black());
        device->EndFrame();
        ui->Render(device->ScreenTarget());
        return device->ReadPixels(device->ScreenTarget());
    }

    std::unique_ptr<gpu::RenderDevice> device;
    std::unique_ptr<UiRenderer> ui;
    Canvas* canvas = nullptr;
};

TEST_F(UiRendererTest, LaterElementsDrawOverEarlierOnesAndMasksClip) {
    MakeImage("Red", canvas->transform(), {45, 135}, {90, 90}).SetColor(Color::Red());          // top half
    MakeImage("Blue", canvas->transform(), {67.5f, 135}, {45, 90}).SetColor(Color::Blue());     // its right half
    // With pivot and position at zero the mask covers x 0 to 45 and y 0 to 90. The green strip
    // spans x 0 to 90, so only its left half may show.
    RectTransform& mask = MakeRect("Mask", canvas->transform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {45, 90}});
    mask.gameObject().AddComponent<RectMask>();
    MakeImage("Green", mask, {45, 20}, {90, 40}).SetColor(Color::Green());                      // sticks out right
    // Lies exactly over the green strip and is added later, so any yellow drawn would spoil both
    // samples at y = 20.
    Image& hidden = MakeImage("Hidden", canvas->transform(), {45, 20}, {90, 40});
    hidden.SetColor(Color::Yellow());
    hidden.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);

    const gpu::Image image = Draw();
    EXPECT_TRUE(Near(image.Pixel(20, 150), Color::Red()));
    EXPECT_TRUE(Near(image.Pixel(70, 150), Color::Blue()));
    EXPECT_TRUE(Near(image.Pixel(20, 20), Color::Green()));
    EXPECT_TRUE(Near(image.Pixel(70, 20), Color::Black()));  // outside the mask, under an invisible group
    // Above the strip, which ends at y = 40, and below the red half, which starts at 90.
    EXPECT_TRUE(Near(image.Pixel(45, 70), Color::Black()));
}

TEST_F(UiRendererTest, TextLeavesInkOnlyInsideItsRectangle) {
    RectTransform& rt = MakeRect("Label", canvas->transform(), {{0, 0}, {0, 0}, {0, 0}, {10, 60}, {70, 40}});
    Text& text = rt.gameObject().AddComponent<Text>();
    text.SetText("Ağ");
    text.SetFontSize(24);
    text.SetAlignment(TextAnchor::MiddleCenter);
    EXPECT_GT(text.preferredSize().x, 10.0f);  // measured with the same font

    const gpu::Image image = Draw();
    // The label spans x 10 to 80 and y 60 to 100, the same bounds the loop tests. The background
    // is black, so a bright red channel means ink; faint edge pixels up to 128 are not counted.
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (image.Pixel(x, y).r > 128) ++(x >= 10 && x < 80 && y >= 60 && y < 100 ? inside : outside);
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRendererTest, WorldSpaceCanvasesDrawThroughTheCameraBehindNearerGeometry) {
    GameObject& board = GameObject::CreateWith<RectTransform>("Board");
    board.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
    auto& rt = static_cast<RectTransform&>(board.transform());
    rt.SetSizeDelta({200, 200});
    rt.SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 x 2 world units
    rt.SetLocalPosition({0, 0, 5});
    // Anchors at opposite corners with a zero size delta stretch the image over the whole board.
    MakeRect("Fill", rt, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).gameObject().AddComponent<Image>().SetColor(Color::Red());

    const Matrix4x4 view = glm::lookAtLH(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0));
    const Matrix4x4 projection = glm::perspectiveLH(60.0f * kDeg2Rad, float(kWidth) / kHeight, 0.1f, 100.0f);
    gpu::MeshHandle quad = device->CreateMesh(gpu::MakePrimitive(gpu::Primitive::Quad));
    gpu::Material blue{device->FindShader("unlit")};
    blue.properties.SetColor("_BaseColor", Color::Blue());

    device->BeginFrame(device->ScreenTarget(), Color::Black());
    device->SetViewProjection(view, projection);
    // A small blue square nearer the camera, over the left part of the board.
    device->Draw(quad, blue, TRS({-0.3f, 0, 3}, Identity(), {0.4f, 0.4f, 1}));
    device->EndFrame();
    // The board is drawn after the blue square, so only the depth left by the earlier frame can
    // keep the square in front.
    ui->RenderWorldCanvases(device->ScreenTarget(), view, projection);
    ui->Render(device->ScreenTarget());  // no screen canvas content: changes nothing
    const gpu::Image image = device->ReadPixels(device->ScreenTarget());

    // At depth 5 half the view is about 1.44 units wide, so x = 0.6 lands near pixel 45 + 45 * 0.6
    // / 1.44 = 63, on the board and right of the square.
    const Vector3 boardRight = MatrixScreenProjector(view, projection, {kWidth, kHeight}).WorldToScreenPoint({0.6f, 0, 5});
    EXPECT_TRUE(Near(image.Pixel(int(boardRight.x), int(boardRight.y)), Color::Red()));
    // Pixel 37 is also over the board, whose left edge is near pixel 14, so blue here proves the
    // depth order.
    EXPECT_TRUE(Near(image.Pixel(kWidth / 2 - 8, kHeight / 2), Color::Blue()));  // the nearer square wins
    EXPECT_TRUE(Near(image.Pixel(2, 2), Color::Black()));
}

}  // namespace
}  // namespace lt::test
