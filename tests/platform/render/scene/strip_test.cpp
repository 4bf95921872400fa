/*
 * Checks the renderers that draw strips: a trail that gains points as its object moves and loses
 * them with age, and a line with fixed points. The trail test steps the engine in quarter seconds
 * and counts points, with no device. The line test draws one frame and samples pixels along and
 * across the line.
 */
#include "scene_fixture.h"

namespace lt::test {
namespace {

using StripTest = SceneTest;
using StripPixelTest = OffscreenSceneTest;

TEST_F(StripTest, ATrailKeepsPointsForItsTimeInScaledSeconds) {
    GameObject& runner = GameObject::Create("Runner");
    TrailRenderer& trail = runner.AddComponent<TrailRenderer>();
    trail.time = 1;
    trail.minVertexDistance = 0.5f;
    // One unit to the right per 0.25 s frame: a point each frame.
    for (int i = 0; i < 3; ++i) {
        runner.transform().SetPosition({float(i), 0, 0});
        engine->Step(0.25f);
    }
    ASSERT_EQ(trail.positionCount(), 3);
    EXPECT_EQ(trail.GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail.GetPosition(2), Vector3(2, 0, 0));

    runner.transform().SetPosition({2.2f, 0, 0});  // closer than minVertexDistance: no point
    // In this fourth frame the first point is 0.75 s old, still under the trail's time of 1.
    engine->Step(0.25f);
    EXPECT_EQ(trail.positionCount(), 3);
    engine->Step(0.25f);  // the first point is a second old
    EXPECT_EQ(trail.positionCount(), 2);
    EXPECT_EQ(trail.GetPosition(0), Vector3(1, 0, 0));

    Time::SetTimeScale(0);
    // These frames add up to 5 s unscaled, enough to drop both points if ageing ignored the time
    // scale.
    for (int i = 0; i < 20; ++i) engine->Step(0.25f);
    EXPECT_EQ(trail.positionCount(), 2);  // frozen with scaled time
    // The points must age again for the expiry check below.
    Time::SetTimeScale(1);

    trail.emitting = false;
    runner.transform().SetPosition({9, 0, 0});
    // One more second outlasts both remaining points, and the jump to x = 9 adds none because
    // emitting is off.
    for (int i = 0; i < 4; ++i) engine->Step(0.25f);
    EXPECT_EQ(trail.positionCount(), 0);
    // With no points left, the bounds still cover the object's position.
    EXPECT_TRUE(trail.bounds().Contains({9, 0, 0}));
}

TEST_F(StripPixelTest, ALineIsDrawnAcrossTheCameraWithItsWidthAndColours) {
    Camera& camera = MakeCamera({0, 0, -5});
    camera.orthographic = true;
    camera.orthographicSize = 2;
    camera.backgroundColor = Color::Black();
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.positions = {{-1, 0, 0}, {1, 0, 0}};
    line.style = {.startWidth = 0.4f, .endWidth = 0.4f, .startColor = Color::Red(), .endColor = Color::Blue()};
    const gpu::Image screen = RenderScreen();
    auto pixel = [&](Vector3 world) {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return screen.Pixel(int(p.x), int(p.y));
    };
    // The point at -0.9 is 0.1 / 2 = 5% along the line, so a linear mix gives about 242 red and 13
    // blue out of 255, inside the limits below.
    const gpu::Rgba8 nearStart = pixel({-0.9f, 0, 0}), nearEnd = pixel({0.9f, 0, 0});
    EXPECT_GT(nearStart.r, 200);
    EXPECT_LT(nearStart.b, 40);
    EXPECT_GT(nearEnd.b, 200);
    EXPECT_LT(nearEnd.r, 40);
    // A width of 0.4 reaches 0.2 either side of the line, so y = 0.15 is on it and 0.3 is off it.
    EXPECT_GT(pixel({0, 0.15f, 0}).r, 60);  // inside the width
    EXPECT_TRUE(PixelNear(screen, int(camera.WorldToScreenPoint({0, 0.3f, 0}).x),
                          int(camera.WorldToScreenPoint({0, 0.3f, 0}).y), Color::Black()));
}

}  // namespace
}  // namespace lt::test
