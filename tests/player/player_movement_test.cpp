// The segment player steered by the on-screen joystick through its agent on the stage's baked
// mesh: turn, speed and "Blend" against the stick, pauses, and where a stage's player starts.

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/ui/text.h"
#include "player/life_point.h"
#include "player/joystick_finder.h"
#include "player/non_camera_player_movement.h"
#include "player/player_movement.h"
#include "player_fixture.h"
#include "support/log_capture.h"

namespace lifetrail::test {
namespace {

constexpr float kSpeed = 4;  // the fixture player's _moveSpeed

class Movement : public PlayerTest {
protected:
    Movement() {
        LoadLevel("walk.json");
        Run(1.0f);  // the first stage's player has appeared
    }
    GameObject& character() { return Object("S1/Player"); }
    PlayerMovement& player() { return *character().GetComponent<PlayerMovement>(); }
    float blend() { return character().GetComponent<Animator>()->GetFloat(PlayerMovement::Blend); }
    Vector3 position() { return character().transform().position(); }
    static Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }
};

TEST_F(Movement, SpeedAndBlendFollowTheStickDeflection) {
    struct Case {
        const char* name;
        Vector2 stick;
    };
    for (const Case& c : {Case{"full", {0, 1}}, Case{"half", {0, 0.5f}}, Case{"three quarters", {0, 0.75f}}}) {
        SCOPED_TRACE(c.name);
        const Vector3 start = position();
        HoldStick(c.stick);
        Frames(50);  // 1 s facing world +Z, the stick's up with world axes
        const float m = Magnitude(c.stick);
        EXPECT_NEAR(position().z - start.z, kSpeed * m * 1.0f, 1e-3f);
        EXPECT_NEAR(position().x - start.x, 0, 1e-3f);
        EXPECT_NEAR(blend(), m, 1e-3f);
        ReleaseStick();
        Frames(50);
    }
}

TEST_F(Movement, TurnsTowardsTheStickAboutTheVerticalAxisAndWalksAlongItsFacing) {
    const Vector3 start = position();
    HoldStick({1, 0});  // world +X, 90 degrees to the right
    Frames(1);
    // Each frame closes _turnRate x dt = 0.2 of the remaining angle; the step follows the new facing.
    EXPECT_NEAR(character().transform().eulerAngles().y, 18, 1e-3f);
    const Vector3 step = Flat(position() - start);
    EXPECT_NEAR(step.x, std::sin(18 * kDeg2Rad) * kSpeed * kFrame, 1e-4f);
    EXPECT_NEAR(step.z, std::cos(18 * kDeg2Rad) * kSpeed * kFrame, 1e-4f);
    Frames(1);
    EXPECT_NEAR(character().transform().eulerAngles().y, 32.4f, 1e-3f);
    EXPECT_NEAR(blend(), 0.24f + 0.76f * 0.24f, 1e-4f);  // dt x 12 of the way to 1 each frame

    // A pitched and rolled character keeps both while it turns.
    character().transform().SetEulerAngles(Vector3(10, 32.4f, 5));
    Frames(20);
    const Vector3 angles = character().transform().eulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-2f);
    EXPECT_NEAR(angles.z, 5, 1e-2f);
    EXPECT_NEAR(angles.y, 90, 1.0f);
}

TEST_F(Movement, ReleasedStickLetsBlendFallAndStopsTheCharacter) {
    HoldStick({0, 1});
    Frames(50);
    ReleaseStick();
    const Vector3 stopped = position();
    const float rotationY = character().transform().eulerAngles().y;
    const float before = blend();
    Frames(1);
    EXPECT_NEAR(blend(), before * (1 - kFrame * 12), 1e-4f);
    Frames(10);
    EXPECT_NEAR(Distance(Flat(position()), Flat(stopped)), 0, 1e-4f);
    EXPECT_FLOAT_EQ(character().transform().eulerAngles().y, rotationY);
    EXPECT_EQ(player().GetDirection(), vec3::zero);
}

TEST_F(Movement, OffTheMeshItStillTurnsAndBlendsButDoesNotMove) {
    character().GetComponent<NavMeshAgent>()->SetEnabled(false);
    const Vector3 start = position();
    HoldStick({1, 0});
    Frames(10);
    EXPECT_NEAR(Distance(position(), start), 0, 1e-5f);
    EXPECT_GT(character().transform().eulerAngles().y, 80);
    EXPECT_GT(blend(), 0.9f);
}

TEST_F(Movement, JoystickNotificationsPauseAndResumeUntilThePlayerIsDisabled) {
    HoldStick({0, 1});
    Frames(5);
    const Vector3 steering = player().GetDirection();
    EXPECT_EQ(steering, vec3::forward);
    joystick->DisableJoystick();
    EXPECT_FALSE(player().CanMove());
    EXPECT_FLOAT_EQ(blend(), 0);
    const Vector3 paused = position();
    ReleaseStick();
    Frames(10);
    EXPECT_NEAR(Distance(Flat(position()), Flat(paused)), 0, 1e-5f);
    EXPECT_EQ(player().GetDirection(), steering);  // only the per-frame step recomputes it
    joystick->EnableJoystick();
    EXPECT_TRUE(player().CanMove());

    PlayerMovement& leaving = player();
    leaving.DisablePlayer();
    joystick->EnableJoystick();
    EXPECT_FALSE(leaving.CanMove());  // no longer subscribed
}

TEST_F(Movement, DecreaseSpeedSetsAnySpeed) {
    for (const float speed : {2.0f, 8.0f}) {
        SCOPED_TRACE(speed);
        player().DecreaseSpeed(speed);
        const Vector3 start = position();
        HoldStick({0, 1});
        Frames(25);
        EXPECT_NEAR(position().z - start.z, speed * 0.5f, 1e-3f);
        ReleaseStick();
        Frames(1);
    }
}

TEST_F(Movement, AppearsInEightTenthsOfASecondThenMayMove) {
    int activations = 0;
    struct Counter : Component {
        int* count = nullptr;
        void Count() { ++*count; }
    };
    Counter& counter = GameObject::Create("Counter").AddComponent<Counter>();
    counter.count = &activations;
    player().OnPlayerActive.Add(&counter, &Counter::Count);
    GameObject& model = Object("S1/Player/Model");

    player().HidePlayerRenderer();
    player().DisableMovementTemporary();
    player().ActivatePlayer();
    EXPECT_TRUE(model.activeSelf());
    Run(0.28f);
    EXPECT_FLOAT_EQ(model.transform().localScale().x, 0);  // still in its 0.3 s delay
    Run(0.46f);
    EXPECT_FALSE(player().CanMove());
    EXPECT_EQ(activations, 0);
    Run(0.1f);
    EXPECT_TRUE(player().CanMove());
    EXPECT_EQ(activations, 1);
    EXPECT_FLOAT_EQ(model.transform().localScale().x, 1);
    EXPECT_NEAR(model.transform().localEulerAngles().y, 0, 1e-2f);  // one whole turn
}

TEST_F(Movement, NextStagesPlayerStartsWhereThePreviousOneStood) {
    HoldStick({1, 1});
    Frames(30);
    ReleaseStick();
    Frames(1);
    Segment& next = SegmentAt("S2");
    next.SegmentBeforeStart();
    next.SegmentStart(true);
    const Transform& previous = character().transform();
    const Transform& started = Object("S2/Player").transform();
    EXPECT_NEAR(Distance(started.position(), previous.position()), 0, 1e-4f);
    EXPECT_NEAR(Angle(started.rotation() * vec3::forward, previous.rotation() * vec3::forward), 0, 1e-2f);
}

TEST_F(Movement, NonCameraVariantAlwaysSteersByTheCameraAxes) {
    // The camera turned to look along world +X: the stick's up is +X for the variant only.
    GameObject& camera = Object("Main Camera");
    camera.transform().SetEulerAngles(Vector3(45, 90, 0));
    GameObject& buddy = Object("S1/Buddy");
    ASSERT_TRUE(buddy.GetComponent<NonCameraPlayerMovement>()->CanMove());
    const Vector3 buddyStart = buddy.transform().position();
    const Vector3 playerStart = position();
    HoldStick({0, 1});
    Frames(50);
    const Vector3 buddyStep = Flat(buddy.transform().position() - buddyStart);
    EXPECT_GT(buddyStep.x, 0.9f * Magnitude(buddyStep));
    EXPECT_GT(Magnitude(buddyStep), 2.0f);
    const Vector3 playerStep = Flat(position() - playerStart);
    EXPECT_GT(playerStep.z, 0.9f * Magnitude(playerStep));
    // Only the vertical turn: the camera's pitch is not copied.
    EXPECT_NEAR(buddy.transform().eulerAngles().x, 0, 1e-2f);
}

TEST_F(Movement, LivesOnTheNonCameraVariantPauseItWhileTheirIconBlinks) {
    GameObject& buddy = Object("S1/Buddy");
    NonCameraPlayerMovement& movement = *buddy.GetComponent<NonCameraPlayerMovement>();
    GameObject& holder = GameObject::Create("Lives");
    holder.transform().SetParent(&buddy.transform(), false);
    GameObject& icon = GameObject::Create("Icon");
    icon.transform().SetParent(&holder.transform(), false);
    GameObject::Create("Count").AddComponent<Text>().transform().SetParent(&icon.transform(), false);
    LifePoint& lives = holder.AddComponent<LifePoint>();  // three blinks of 0.2 s
    ASSERT_TRUE(movement.CanMove());
    lives.ShowLifePoint();
    Run(0.3f);
    EXPECT_FALSE(movement.CanMove());
    Run(0.4f);
    EXPECT_TRUE(movement.CanMove());
}

TEST_F(Movement, ACharacterSwitchedOffAtItsEndIsPausedWithoutAnAnimationComplaint) {
    player().DisablePlayer();
    Run(1.4f);
    GameObject& character = Object("Player");  // left as a root object, switched off
    ASSERT_FALSE(character.activeSelf());
    lt::test::LogCapture lines;
    PlayerMovement& gone = *character.GetComponent<PlayerMovement>();
    gone.DisableMovementTemporary();  // as an interstitial on the end screen pauses it
    gone.DisableMovement();
    EXPECT_EQ(lines.Lines(), std::vector<std::string>{});
}

TEST_F(Movement, WithTheJoystickHiddenActivationFallsBackToTheControllersJoystick) {
    GameObject::Create("Finder").AddComponent<JoystickFinder>().CloseJoystick();
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    player().DisablePlayer();
    Run(1.4f);
    GameObject& character = Object("Player");  // left as a root object, switched off
    character.SetActive(true);
    PlayerMovement& again = *character.GetComponent<PlayerMovement>();
    again.ActivatePlayer();
    Run(1.0f);
    ASSERT_TRUE(again.CanMove());
    joystick->DisableJoystick();  // heard through the controller's joystick
    EXPECT_FALSE(again.CanMove());
}

}  // namespace
}  // namespace lifetrail::test
