#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/screen_projector.h"
#include "platform/ui/waypoint_indicator.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

// A camera at the origin looking along +Z onto the 828 x 1792 screen; markers keep 60 pixels
// from the edges.
class WaypointIndicatorTest : public UiTest {
protected:
    WaypointIndicatorTest() {
        const Vector2 screen{828, 1792};
        const Matrix4x4 view = glm::lookAtLH(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0));
        const Matrix4x4 projection = glm::perspectiveLH(60.0f * kDeg2Rad, screen.x / screen.y, 0.3f, 1000.0f);
        UiSystem::Current().SetWorldProjector(std::make_shared<MatrixScreenProjector>(view, projection, screen));
        // The canvas must exist before the indicator is added, because the marker is made on it
        // when the component is first enabled.
        MakeCanvas("Hud");
        gate = &GameObject::Create("Gate");
        indicator = &gate->AddComponent<WaypointIndicator>();
    }
    RectTransform& Marker() { return *indicator->marker(); }
    GameObject* gate = nullptr;
    WaypointIndicator* indicator = nullptr;
};

TEST_F(WaypointIndicatorTest, MarkerSitsOverTheObjectOnScreenAndAtTheEdgeOtherwise) {
    struct Case {
        const char* name;
        Vector3 position;
        bool onScreen;
        Vector2 marker;  // pixels; NAN: not checked
        float angle;     // the marker's z rotation, degrees in [0, 360)
    };
    // Off screen, the marker stops at the margin: 828 - 60 = 768 on the right and 1792 - 60 = 1732
    // at the top. Angles run counterclockwise from up, so left is 90 and right is 270. A point
    // behind the camera has a negative depth, and a plain perspective divide would swap its sides.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true, {414, 896}, 0},
        {"far right", {100, 0, 10}, false, {768, 896}, 270},    // +Y turned towards +X
        {"far left", {-100, 0, 10}, false, {60, 896}, 90},
        {"high above", {0, 500, 10}, false, {414, 1732}, 0},
        {"below", {0, -500, 10}, false, {414, 60}, 180},
        {"behind and to the left", {-10, 0, -10}, false, {60, 896}, 90},  // not mirrored to the right
    };
    // One indicator goes through all the cases, so each one also shows that nothing is left over
    // from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gate->transform().SetPosition(c.position);
        Frames(1);
        EXPECT_EQ(indicator->isOnScreen(), c.onScreen);
        const Vector3 at = Marker().position();
        EXPECT_NEAR(at.x, c.marker.x, 0.05f);
        EXPECT_NEAR(at.y, c.marker.y, 0.05f);
        EXPECT_NEAR(Marker().localEulerAngles().z, c.angle, 0.05f);
    }
}

TEST_F(WaypointIndicatorTest, OnScreenMarkerFollowsTheProjectedPoint) {
    gate->transform().SetPosition({2, 3, 10});
    indicator->SetOffset({0, 1, 0});
    Frames(1);
    // The offset is added in world space, (2, 3, 10) + (0, 1, 0). The point projects to about
    // (724, 1517), inside the margins, so no clamping takes part; without the offset y would be
    // about 1362.
    const Vector3 expected = UiSystem::Current().worldProjector()->WorldToScreenPoint({2, 4, 10});
    EXPECT_TRUE(indicator->isOnScreen());
    EXPECT_NEAR(Marker().position().x, expected.x, 1e-3f);
    EXPECT_NEAR(Marker().position().y, expected.y, 1e-3f);
    // The expected point comes from the same projector the indicator uses, so these two lines
    // check separately that it lies right of and above the screen centre.
    EXPECT_GT(expected.x, 414.0f);
    EXPECT_GT(expected.y, 896.0f);
}

// A band at the top kept clear (a panel there): a marker that would reach into it, over the object
// or at the top edge, sits just under it; one lower down stays where it is.
TEST_F(WaypointIndicatorTest, WithClearTopTheMarkerStaysUnderTheBand) {
    indicator->SetClearTop(0.25f);
    const float under = 1792 * 0.75f - 32;  // the default marker is 64 pixels high
    for (const Vector3& position : {Vector3(0, 5, 10), Vector3(0, 500, 10)}) {
        gate->transform().SetPosition(position);
        Frames(1);
        EXPECT_NEAR(Marker().position().y, under, 0.05f) << position.y;
    }
    gate->transform().SetPosition({0, 0, 10});
    Frames(1);
    EXPECT_NEAR(Marker().position().y, 896, 0.05f);
}

TEST_F(WaypointIndicatorTest, DisablingHidesTheMarkerAndEnablingShowsItAgain) {
    ASSERT_TRUE(indicator->marker());  // made on the canvas when first enabled
    EXPECT_EQ(Marker().parent(), &GameObject::Find("Hud")->transform());
    EXPECT_TRUE(Marker().gameObject().activeSelf());
    indicator->SetEnabled(false);
    EXPECT_FALSE(Marker().gameObject().activeSelf());
    gate->transform().SetPosition({100, 0, 10});
    indicator->SetEnabled(true);
    EXPECT_TRUE(Marker().gameObject().activeSelf());
    EXPECT_NEAR(Marker().position().x, 768.0f, 0.05f);  // placed at once, not a frame late
    // The marker is a child of the canvas and not of the gate, so the indicator itself has to hide
    // it when its object is deactivated.
    gate->SetActive(false);
    EXPECT_FALSE(Marker().gameObject().activeSelf());
}

TEST_F(WaypointIndicatorTest, WithoutACanvasItSaysSoOnce) {
    LogCapture log;
    Destroy(*GameObject::Find("Hud"));
    Frames(1);
    // Created inactive, so the component is first enabled by SetActive(true). The second
    // activation must not log again, and the name in the message keeps the gate's own indicator
    // out of the count.
    GameObject& other = GameObject::Create("Other", nullptr, false);
    other.AddComponent<WaypointIndicator>();
    other.SetActive(true);
    other.SetActive(false);
    other.SetActive(true);
    EXPECT_EQ(log.Count("ui: WaypointIndicator on 'Other': no screen-space canvas for its marker"), 1);
}

}  // namespace
}  // namespace lt::test
