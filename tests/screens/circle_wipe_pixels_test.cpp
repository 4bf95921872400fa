// The circle wipe as the player sees it: the level's black screen image, drawing the shared wipe
// material through the offscreen renderer over a red scene. Black outside the circle, the scene
// inside, at radius 0, 0.5 and 1.

#include <gtest/gtest.h>

#include <cmath>

#include "offscreen_device.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_renderer.h"
#include "platform/ui/ui_system.h"
#include "screens/circle_transition.h"
#include "support/scene_driver.h"

namespace lifetrail::test {
namespace {

constexpr int kWidth = 90, kHeight = 180;  // portrait: the wipe's square is 180 wide, centred
constexpr float kFrame = 0.02f;

class WipePixels : public lt::test::OffscreenDevice, public ::testing::Test {
protected:
    WipePixels() : OffscreenDevice(kWidth, kHeight) {}

    void SetUp() override {
        if (!device) GTEST_SKIP() << "offscreen rendering cannot start here: " << error;
        RenderSystem::Current().Attach(device.get());
        UiSystem::Current().SetScreenSize({kWidth, kHeight});
        std::string fontError;
        ui = UiRenderer::Create(*device, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fontError);
        ASSERT_TRUE(ui) << fontError;

        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition(Vector3(0, 0, -10));
        camera = &cameraObject.AddComponent<Camera>();
        camera->backgroundColor = Color::Red();  // the scene behind the wipe

        GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& black = GameObject::CreateWith<RectTransform>("Black", &canvas.transform());
        black.AddComponent<Image>();
        wipe = &black.AddComponent<CircleTransition>();
        point = &GameObject::Create("Point").transform();  // at the screen's centre
        engine.Step(kFrame);
    }
    void TearDown() override {
        ui.reset();
        RenderSystem::Current().Detach();
    }

    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, kFrame); }
    static float Radius() { return CircleWipeMaterial()->GetFloat("_Radius", -1); }

    struct Judged {
        int wrong = 0;  // black where the scene should show, or the scene where black should be
        int black = 0, scene = 0;
    };
    /// Every pixel against the circle; those within a pixel or two of its edge are not judged.
    Judged Judge(float radius) {
        engine.Step(0);  // the scene's pass
        ui->Render(device->ScreenTarget());
        const gpu::Image image = device->ReadPixels(device->ScreenTarget());
        constexpr float kSquare = kHeight, kLeft = (kWidth - kSquare) / 2;
        constexpr float kEdge = 2.5f / kSquare;
        Judged judged;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const float u = (x + 0.5f - kLeft) / kSquare, v = (y + 0.5f) / kSquare;
                const float d = std::hypot(u - 0.5f, v - 0.5f) / std::sqrt(2.0f);
                const gpu::Rgba8 p = image.Pixel(x, y);
                const bool black = p.r < 20 && p.g < 20 && p.b < 20;
                const bool scene = p.r > 235 && p.g < 20 && p.b < 20;
                judged.black += black;
                judged.scene += scene;
                if (radius <= 0 || d > radius + kEdge) judged.wrong += !black;
                else if (d < radius - kEdge) judged.wrong += !scene;
            }
        }
        return judged;
    }

    std::unique_ptr<UiRenderer> ui;
    Engine engine;
    Camera* camera = nullptr;
    CircleTransition* wipe = nullptr;
    Transform* point = nullptr;
};

// The radius is a fraction of the square's half diagonal, so on a portrait screen the circle
// reaches past the screen's corners from about 0.4 on; at 0.2 its edge crosses the screen.
TEST_F(WipePixels, TheOpeningWipeShowsTheSceneInsideAGrowingCircle) {
    wipe->OpenBlackScreen(*point, *camera);
    Run(0.1f);
    ASSERT_NEAR(Radius(), 0.2f, 0.03f);
    Judged judged = Judge(Radius());
    EXPECT_EQ(judged.wrong, 0);
    EXPECT_GT(judged.black, kWidth * kHeight / 10);
    EXPECT_GT(judged.scene, kWidth * kHeight / 3);

    Run(0.16f);  // half of the 0.5 s opening
    ASSERT_NEAR(Radius(), 0.5f, 0.03f);
    judged = Judge(Radius());
    EXPECT_EQ(judged.wrong, 0);
    EXPECT_EQ(judged.black, 0);

    Run(0.5f);
    ASSERT_GE(Radius(), 1.0f);
    EXPECT_EQ(Judge(1).scene, kWidth * kHeight) << "nothing black";
}

TEST_F(WipePixels, AClosedWipeIsAllBlack) {
    wipe->CloseBlackScreen(*point, *camera, 0, false);
    Run(0.6f);
    ASSERT_LE(Radius(), 0.0f);
    EXPECT_EQ(Judge(0).black, kWidth * kHeight);
}

}  // namespace
}  // namespace lifetrail::test
