// UI images drawing real textures: a raw image shows what a camera rendered into a render
// texture, an image its sprite's pixels; all read from a scene file and drawn offscreen.

#include "offscreen_device.h"
#include "platform/render/scene/render_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_renderer.h"
#include "platform/ui/ui_system.h"
#include "scene_file_fixture.h"

namespace lt::test {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool Near(gpu::Rgba8 p, Color c, int tolerance = 8) {
    auto close = [&](uint8_t v, float want) { return std::abs(int(v) - int(want * 255 + 0.5f)) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

/// A UI renderer on a 64 x 64 offscreen screen, and the scene's frame drawn with the UI over it.
class RawImageBoard : public OffscreenDevice, public SceneFileTest {
protected:
    void SetUp() override {
        if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
        std::string fontError;
        ui = UiRenderer::Create(*device, kFont, fontError);
        ASSERT_TRUE(ui) << fontError;
        RenderSystem::Current().Attach(device.get());
        UiSystem::Current().SetScreenSize({64, 64});
    }
    void TearDown() override {
        if (!ui) return;
        ui.reset();
        RenderSystem::Current().Detach();
    }

    gpu::Image DrawFrame() {
        engine.Step(0.02f);
        ui->Render(device->ScreenTarget());
        return device->ReadPixels(device->ScreenTarget());
    }

    std::unique_ptr<UiRenderer> ui;
};

TEST_F(RawImageBoard, ARawImageShowsWhatTheCameraRenderedIntoItsTexture) {
    Load("ui/board.json");
    // The image and the camera name one file: one render texture.
    ASSERT_EQ(Find<RawImage>("Canvas/Board").texture(), Find<Camera>("ReportCamera").targetTexture);

    const gpu::Image screen = DrawFrame();
    // The board's 32 pixels stretch over the 64 of the screen: the cube's middle quarter is red.
    EXPECT_TRUE(Near(screen.Pixel(32, 32), Color(1, 0, 0))) << "the cube the camera saw";
    EXPECT_TRUE(Near(screen.Pixel(56, 56), Color(0, 0, 1))) << "the camera's background";
    EXPECT_TRUE(Near(screen.Pixel(8, 8), Color(0, 1, 0))) << "the badge's sprite";
    EXPECT_TRUE(Near(screen.Pixel(20, 8), Color(0, 0, 1))) << "beside the badge";
}

TEST_F(RawImageBoard, ABoardOnAWorldCanvasShowsThroughTheCameraThatDrawsIntoTheTexture) {
    Load("ui/world_board.json");

    const gpu::Image screen = DrawFrame();
    // The camera sees 2 x 2 units; the 1-unit square fills the middle half of the texture.
    EXPECT_TRUE(Near(screen.Pixel(32, 32), Color(0, 1, 0))) << "the board the report camera saw";
    EXPECT_TRUE(Near(screen.Pixel(4, 32), Color(0, 0, 1))) << "the camera's background beside it";
}

}  // namespace
}  // namespace lt::test
