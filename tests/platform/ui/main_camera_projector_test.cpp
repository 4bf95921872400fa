#include <gtest/gtest.h>

#include <memory>

#include "platform/render/scene/camera.h"
#include "platform/ui/main_camera_projector.h"
#include "platform/ui/waypoint_indicator.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

class MainCameraProjectorTest : public UiTest {};

TEST_F(MainCameraProjectorTest, WaypointMarkersFollowTheMainCamera) {
    UiSystem::Current().SetWorldProjector(std::make_shared<MainCameraProjector>());
    MakeCanvas("Hud");
    GameObject& gate = GameObject::Create("Gate");
    gate.transform().SetPosition({2, 3, 10});
    auto& indicator = gate.AddComponent<WaypointIndicator>();
    Frames(1);
    EXPECT_EQ(Vector2(indicator.marker()->position()), Vector2(414, 896));  // no main camera yet: left alone

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    const Camera& camera = cameraObject.AddComponent<Camera>();
    Frames(1);
    const Vector3 expected = camera.WorldToScreenPoint({2, 3, 10});
    EXPECT_TRUE(indicator.isOnScreen());
    EXPECT_GT(expected.x, 414.0f + 10);  // right of and above the centre of the simulated 828 x 1792 screen
    EXPECT_GT(expected.y, 896.0f + 10);
    EXPECT_NEAR(indicator.marker()->position().x, expected.x, 0.05f);
    EXPECT_NEAR(indicator.marker()->position().y, expected.y, 0.05f);

    cameraObject.transform().SetEulerAngles({0, 180, 0});  // turned away: the gate is behind, up and to the left
    Frames(1);
    EXPECT_FALSE(indicator.isOnScreen());
    EXPECT_LT(indicator.marker()->position().x, 414.0f);
    EXPECT_GT(indicator.marker()->position().y, 896.0f);
}

}  // namespace
}  // namespace lt::test
