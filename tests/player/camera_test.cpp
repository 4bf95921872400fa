// The gameplay camera's horizontal follow of the current segment's player and the designer moves.

#include "player/camera_follow.h"
#include "player/camera_mover.h"
#include "player/camera_position_changer.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player_fixture.h"

namespace lifetrail::test {
namespace {

// Checks where the view ends up when the follow component pulls the camera each frame toward its
// target plus a fixed horizontal offset. The fixture loads the level, adds the follow to the main
// camera and lets it settle, so a test can read the offset or resting place first. Tests then
// disturb the target, the camera or the current segment, run frames and compare positions. The
// last test disables the follow, because a tween and the follow would both write the camera's
// position.
class Follow : public PlayerTest {
protected:
    Follow() {
        LoadLevel("walk.json");
        follow = &camera().AddComponent<CameraFollow>();
        Run(1.0f);
    }
    static GameObject& camera() { return Object("Main Camera"); }
    Vector3 position() { return camera().transform().position(); }
    Ref<CameraFollow> follow;
};

TEST_F(Follow, KeepsTheOffsetMeasuredAtTheFirstSegmentChange) {
    const Vector3 offset = position() - Object("S1/Player").transform().position();
    HoldStick({0, 1});
    Frames(100);
    ReleaseStick();
    // After the stick is released the camera still trails the player, so these frames let the
    // remaining gap close before the offset is compared.
    Frames(100);
    const Vector3 player = Object("S1/Player").transform().position();
    EXPECT_NEAR(position().x, player.x + offset.x, 1e-3f);
    EXPECT_NEAR(position().z, player.z + offset.z, 1e-3f);
    EXPECT_FLOAT_EQ(position().y, 12);  // its height is never followed
}

TEST_F(Follow, ClosesEightTimesTheFrameTimeOfTheRemainingDistance) {
    const Vector3 offset = position() - Object("S1/Player").transform().position();
    GameObject& marker = GameObject::Create("Marker");
    marker.transform().SetPosition(Vector3(10, 5, 20));
    follow->ChangeTargetTransform(marker.transform());
    // The goal keeps the camera's height of 12, although the marker lies at 5.
    const Vector3 goal(10 + offset.x, 12, 20 + offset.z);
    struct Case {
        float dt;
        float fraction;
    };
    // The share covered is 8 * dt, capped at 1: a frame of 0.125 s lands exactly on the goal, and
    // 0.25 s would give 2 but must not overshoot.
    for (const Case c : {Case{1.0f / 60, 8.0f / 60}, Case{1.0f / 30, 8.0f / 30}, Case{0.125f, 1}, Case{0.25f, 1}}) {
        SCOPED_TRACE(c.dt);
        // Each case starts from the same place, since the previous step has already moved the
        // camera.
        camera().transform().SetPosition(Vector3(0, 12, 0));
        const Vector3 before = position();
        engine.Step(c.dt);
        const Vector3 expected = before + (goal - before) * c.fraction;
        EXPECT_NEAR(position().x, expected.x, 1e-3f);
        EXPECT_NEAR(position().z, expected.z, 1e-3f);
        EXPECT_FLOAT_EQ(position().y, 12);
    }
}

TEST_F(Follow, ANudgeUpStaysAndASideStepIsUndone) {
    const Vector3 settled = position();
    const Quaternion rotation = camera().transform().rotation();
    Object("CameraNudge").GetComponent<CameraPositionChanger>()->AddPosition();  // (2, 3, 0)
    EXPECT_FLOAT_EQ(position().x, settled.x + 2);
    // With frames of 1/60 s, one second leaves (1 - 8/60)^60, about 0.0002 of the gap, so the 2
    // units shrink to about 0.0004, within the tolerance.
    Run(1.0f);
    EXPECT_NEAR(position().x, settled.x, 1e-3f);
    EXPECT_FLOAT_EQ(position().y, settled.y + 3);
    EXPECT_EQ(camera().transform().rotation(), rotation);
}

TEST_F(Follow, ACameraPutElsewhereSlidesBackKeepingItsNewHeightAndRotation) {
    const Vector3 settled = position();
    GameObject& spot = GameObject::Create("Spot");
    spot.transform().SetPosition(Vector3(-6, 20, 30));
    spot.transform().SetEulerAngles(Vector3(60, 45, 0));
    Object("CameraNudge").GetComponent<CameraPositionChanger>()->SetPosition(spot.transform());
    // Compared before any frame runs, as the first follow step would already change x and z.
    EXPECT_EQ(position(), spot.transform().position());
    Run(1.5f);
    EXPECT_NEAR(position().x, settled.x, 1e-3f);
    EXPECT_NEAR(position().z, settled.z, 1e-3f);
    EXPECT_FLOAT_EQ(position().y, 20);
    EXPECT_NEAR(Angle(camera().transform().rotation(), spot.transform().rotation()), 0, 1e-3f);
}

TEST_F(Follow, SwitchesToTheNewCurrentSegmentsPlayer) {
    // Measured against the first stage's player and expected again for the second, so the switch
    // must not measure a new offset.
    const Vector3 offset = position() - Object("S1/Player").transform().position();
    Segment& next = SegmentAt("S2");
    next.SegmentBeforeStart();
    next.SegmentStart(true);
    Run(1.0f);  // its player has appeared
    Object("S2/Player").GetComponent<NavMeshAgent>()->Warp(Vector3(104, 0, 6));
    Run(1.5f);
    // Read back rather than assumed, because the warp may settle slightly off the requested spot.
    const Vector3 player = Object("S2/Player").transform().position();
    EXPECT_NEAR(player.x, 104, 0.1f);
    EXPECT_NEAR(position().x, player.x + offset.x, 1e-3f);
    EXPECT_NEAR(position().z, player.z + offset.z, 1e-3f);
}

TEST_F(Follow, ASideReachHoldsTheViewNearTheStagesMiddleLineButFollowsAlongIt) {
    Transform& framer = Object("SideFramer").transform();
    const Vector3 offset = framer.position() - Object("S1/Player").transform().position();
    struct Case {
        const char* stage;
        Vector3 spot;     // where its player is put
        float followedX;  // the x the view follows
    };
    // The x followed is held within 1.5 of the middle line: 1 passes unchanged, -4 becomes -1.5,
    // and 104 becomes 101.5 around a line at 100. The S2 case comes last because starting that
    // stage makes it the current one.
    for (const Case c : {Case{"S1", Vector3(1, 0, 6), 1}, Case{"S1", Vector3(-4, 0, 7), -1.5f},
                         Case{"S2", Vector3(104, 0, 6), 101.5f}}) {
        SCOPED_TRACE(std::string(c.stage) + " x " + std::to_string(c.spot.x));
        if (std::string(c.stage) == "S2") {
            Segment& next = SegmentAt("S2");
            next.SegmentBeforeStart();
            next.SegmentStart(true);
            Run(1.0f);  // its player has appeared
        }
        GameObject& player = Object(std::string(c.stage) + "/Player");
        player.GetComponent<NavMeshAgent>()->Warp(c.spot);
        Run(1.5f);
        ASSERT_NEAR(player.transform().position().x, c.spot.x, 0.1f);
        EXPECT_NEAR(framer.position().x, c.followedX + offset.x, 1e-2f);
        EXPECT_NEAR(framer.position().z, player.transform().position().z + offset.z, 1e-2f);
    }
}

TEST_F(Follow, AMoverTweensTheCameraToItsLocalPositionInItsTime) {
    follow->SetEnabled(false);  // staged moments: nothing pulls the camera back
    CameraMover& mover = GameObject::Create("Mover").AddComponent<CameraMover>();
    mover.targetPosition = Vector3(4, 8, -6);
    mover.moveTime = 0.5f;
    mover.MoveCameraToPosition(camera().transform());
    Run(0.26f);
    EXPECT_GT(Distance(position(), mover.targetPosition), 0.1f);
    Run(0.26f);
    // By 0.52 s the 0.5 s tween is over, and exact equality requires it to finish on the target
    // itself.
    EXPECT_EQ(position(), mover.targetPosition);
}

}  // namespace
}  // namespace lifetrail::test
