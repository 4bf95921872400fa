// The circle wipe: where its centre lands, how its radius runs, and when it reports a close.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/render/scene/texture.h"
#include "platform/ui/rect_transform.h"
#include "screens/circle_transition.h"
#include "screens/level_end_panel.h"
#include "screens/tick_icon.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {
namespace {

struct CloseCounter : Component {
    int closes = 0;
    void OnClose() { ++closes; }
};

class Wipe : public ::testing::Test {
protected:
    Wipe() {
        SetLogToStandardError(false);
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        // The camera stands 10 units back from the origin, where the circle point is created, so
        // that point appears in the middle of the view.
        cameraObject.transform().SetPosition(Vector3(0, 0, -10));
        camera = &cameraObject.AddComponent<Camera>();
        GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& image = GameObject::CreateWith<RectTransform>("Black", &canvas.transform());
        image.AddComponent<Image>();
        wipe = &image.AddComponent<CircleTransition>();
        counter = &GameObject::Create("Listener").AddComponent<CloseCounter>();
        wipe->OnBlackScreenClose.Add(counter, &CloseCounter::OnClose);
        point = &GameObject::Create("Point").transform();
        engine.Step(0.02f);
    }
    ~Wipe() override { SetLogToStandardError(true); }

    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, 0.02f); }
    // The fallback of -1 lies outside the radius's range, so reading it means that nothing has set
    // the radius yet.
    static float Radius() { return CircleWipeMaterial()->GetFloat("_Radius", -1); }

    // The engine is declared first, so it exists before the constructor creates objects and
    // outlives the other members. The pointers below do not own what they point at.
    Engine engine;
    lt::test::LogCapture log;
    Camera* camera = nullptr;
    CircleTransition* wipe = nullptr;
    CloseCounter* counter = nullptr;
    Transform* point = nullptr;
};

TEST_F(Wipe, CentreOfAPortraitScreenIsTheSquaresCentre) {
    wipe->OpenBlackScreen(*point, *camera);
    EXPECT_NEAR(CircleWipeMaterial()->GetFloat("_CenterX", -1), 0.5f, 1e-4f);
    EXPECT_NEAR(CircleWipeMaterial()->GetFloat("_CenterY", -1), 0.5f, 1e-4f);
    // A square as large as the canvas's longer side.
    const Vector2 canvas = wipe->transform().parent()->gameObject().GetComponent<RectTransform>()->size();
    const Vector2 size = wipe->GetComponent<RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, std::max(canvas.x, canvas.y));
    EXPECT_FLOAT_EQ(size.y, size.x);
}

TEST_F(Wipe, OpeningRunsTheRadiusUpAndNeverReportsAClose) {
    wipe->OpenBlackScreen(*point, *camera, 0.4f);
    std::vector<float> radii;
    // The samples run to 0.6 s, beyond the 0.4 s opening, so the last one also shows that the
    // radius stays at 1.
    for (int i = 0; i < 6; ++i) {
        Run(0.1f);
        radii.push_back(Radius());
    }
    EXPECT_LT(radii[0], radii[1]);
    EXPECT_LT(radii[2], radii[3]);
    EXPECT_FLOAT_EQ(radii.back(), 1.0f);
    // The last argument chooses whether the close is reported. With false the circle still shuts,
    // but the count must stay 0.
    wipe->CloseBlackScreen(*point, *camera, 0, false);
    Run(1.0f);
    EXPECT_FLOAT_EQ(Radius(), 0.0f);
    EXPECT_EQ(counter->closes, 0);
}

TEST_F(Wipe, ClosingForAFailedStageReportsOnceItIsShut) {
    wipe->CloseBlackScreen(*point, *camera, 0.5f, true);
    Run(0.46f);
    EXPECT_FLOAT_EQ(Radius(), -1.0f);  // still waiting out the delay
    // This reaches 0.96 s. The delay of 0.5 s is over but the circle is still closing, and the
    // report comes only by 1.06 s.
    Run(0.5f);
    EXPECT_EQ(counter->closes, 0);
    Run(0.1f);
    EXPECT_EQ(counter->closes, 1);
    EXPECT_FLOAT_EQ(Radius(), 0.0f);
}

// The point is scaled from screen pixels to the canvas, then the shorter side is centred in a
// square of the longer one. In the third case (600, 100) on an 800 by 400 screen becomes (300,
// 200) on the 400 by 800 canvas. The square's side is 800, so x is (300 + 200) / 800 = 0.625 and y
// is 200 / 800 = 0.25.
struct CentreCase {
    Vector2 canvas;     // the parent canvas's rectangle
    Vector2Int screen;  // the camera's target in pixels
    Vector2 point;      // where the circle point appears on it
    float centerX, centerY;
};

TEST_F(Wipe, CentreIsGivenInTheSquareOfTheCanvasLongerSide) {
    const CentreCase cases[] = {
        {{400, 800}, {400, 800}, {200, 400}, 0.5f, 0.5f},     // portrait, centre
        {{1000, 500}, {1000, 500}, {250, 125}, 0.25f, 0.375f},  // landscape: the height is centred
        {{400, 800}, {800, 400}, {600, 100}, 0.625f, 0.25f},    // canvas and screen of other shapes
    };
    Canvas& canvas = *wipe->transform().parent()->gameObject().GetComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::WorldSpace);  // its rectangle is then its size
    for (const CentreCase& c : cases) {
        canvas.rectTransform().SetSizeDelta(c.canvas);
        // The texture sets the camera's size in pixels, so it must be in place before the pixel
        // below is turned into a world point.
        camera->targetTexture = std::make_shared<RenderTexture>(c.screen.x, c.screen.y);
        point->SetPosition(camera->ScreenToWorldPoint(Vector3(c.point.x, c.point.y, 10)));
        wipe->CloseBlackScreen(*point, *camera, 0, false);
        // No frame is stepped after the call, so the centre and the square's size must be set
        // within the call itself.
        EXPECT_NEAR(CircleWipeMaterial()->GetFloat("_CenterX", -1), c.centerX, 1e-4f) << c.canvas.x;
        EXPECT_NEAR(CircleWipeMaterial()->GetFloat("_CenterY", -1), c.centerY, 1e-4f) << c.canvas.x;
        const float side = std::max(c.canvas.x, c.canvas.y);
        EXPECT_EQ(wipe->GetComponent<RectTransform>()->sizeDelta(), Vector2(side, side)) << c.canvas.x;
    }
}

TEST_F(Wipe, RadiusRunsLinearlyOverTheDuration) {
    wipe->OpenBlackScreen(*point, *camera, 0.4f);
    Run(0.1f);
    // The allowance of 0.05 is one 0.02 s frame of a 0.4 s wipe, and the small extra covers
    // rounding.
    EXPECT_NEAR(Radius(), 0.25f, 0.05f + 1e-4f);
    Run(0.1f);
    EXPECT_NEAR(Radius(), 0.5f, 0.05f + 1e-4f);
    // The opening still has 0.2 s to run when the close begins. The close must nevertheless report
    // once, after 0.3 s and by 0.56 s.
    wipe->CloseBlackScreen(*point, *camera, 0, true);  // both wipes write the radius every frame
    Run(0.3f);
    EXPECT_EQ(counter->closes, 0);
    Run(0.26f);
    EXPECT_EQ(counter->closes, 1);
}

TEST_F(Wipe, LastCreatedTickIconAndEndScreenAreTheInstances) {
    GameObject::Create("A").AddComponent<TickIcon>();
    TickIcon& second = GameObject::Create("B").AddComponent<TickIcon>();
    // The icon created second must be the one found, so a newer instance takes the place of an
    // older one that still exists.
    EXPECT_TRUE(SceneInstance<TickIcon>::Find() == &second);
    LevelEndPanel& panel = GameObject::Create("End").AddComponent<LevelEndPanel>();
    EXPECT_TRUE(SceneInstance<LevelEndPanel>::Find() == &panel);
    EXPECT_FLOAT_EQ(panel.CircleTransitionTime, 0.5f);
}

}  // namespace
}  // namespace lifetrail::test
