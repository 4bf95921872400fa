// The shine on UI images: its sweep over real time, and the band it draws.

#include <gtest/gtest.h>

#include "platform/render/render_device.h"
#include "platform/ui/image_shine.h"
#include "platform/ui/ui_renderer.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

TEST_F(UiTest, AShineSweepsOncePerPeriodInRealTimeAndGivesTheMaterialBack) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Node", canvas.transform(), {100, 100}, {100, 100});
    auto own = std::make_shared<Material>("ui", "Own");
    image.SetMaterial(own);
    ImageShine& shine = image.gameObject().AddComponent<ImageShine>();  // period 1.5 s, sweep 0.6 s
    EXPECT_NE(image.material(), own);
    Time::SetTimeScale(0);  // a paused game still shines
    struct Step {
        int frames;     // of 0.02 s since the last row
        float position; // expected band centre
    } steps[] = {
        {15, -0.15f + 0.5f * 1.8f},   // 0.3 s: half way
        {15, -0.15f + 1.0f * 1.8f},   // 0.6 s: the sweep ends past the image
        {20, -1.15f},                 // 1.0 s: between sweeps, off the image
        {40, -0.15f + 0.5f * 1.8f},   // 1.8 s: half way through the second sweep
    };
    for (const Step& s : steps) {
        Frames(s.frames);
        EXPECT_NEAR(shine.position(), s.position, 1e-3f) << Time::realtimeSinceStartup();
    }
    shine.SetEnabled(false);
    EXPECT_EQ(image.material(), own);
}

TEST_F(UiTest, AShineWithoutAnImageSaysSo) {
    test::LogCapture log;
    GameObject::CreateWith<RectTransform>("Bare").AddComponent<ImageShine>();
    EXPECT_EQ(log.Count("there is no Image to shine on"), 1);
}

TEST_F(UiTest, TheBandBrightensTheMiddleOfTheImageHalfWayThroughItsSweep) {
    std::string error;
    auto device = gpu::CreateRenderDevice({.backend = gpu::Backend::Offscreen, .width = 100, .height = 100}, error);
    if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
    auto ui = UiRenderer::Create(*device, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
    ASSERT_TRUE(ui) << error;
    UiSystem::Current().SetScreenSize({100, 100});
    Canvas& canvas = MakeCanvas("Canvas", {100, 100});
    Image& image = MakeImage("Node", canvas.transform(), {50, 50}, {100, 100});
    image.SetColor(Color(0.4f, 0.4f, 0.4f));
    auto draw = [&] {
        device->BeginFrame(device->ScreenTarget(), Color::Black());
        device->EndFrame();
        ui->Render(device->ScreenTarget());
        return device->ReadPixels(device->ScreenTarget());
    };
    const gpu::Image plain = draw();
    image.gameObject().AddComponent<ImageShine>();
    Frames(15);  // half way: the band runs through the centre (u + v/2 = 0.75)
    const gpu::Image shining = draw();
    EXPECT_EQ(plain.Pixel(50, 50).r, plain.Pixel(5, 5).r);
    EXPECT_GT(shining.Pixel(50, 50).r, plain.Pixel(50, 50).r + 60) << "the band";
    EXPECT_EQ(shining.Pixel(5, 5).r, plain.Pixel(5, 5).r) << "far from the band";
    ui.reset();
}

}  // namespace
}  // namespace lt::test
