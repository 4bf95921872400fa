/*
 * Drives a floating joystick with scripted touches and checks the direction it reports, the base
 * and knob it shows, which finger owns it and what its notifications do. Build creates the canvas,
 * a full-screen touch area, the base and the knob, and must run before a test uses the fixture's
 * pointers. Touches are queued on the script relative to Now() and take effect when PlayScript or
 * Frames runs. Two small components stand in for the player: one records notifications, the other
 * reads the stick during Update.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/floating_joystick.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

/// Counts the joystick's notifications, as the player does.
class NotificationCounter : public Component {
public:
    // Each call adds one letter, so a single string shows both the number and the order of the
    // notifications.
    void Enabled() { trace += "E"; }
    void Disabled() { trace += "D"; }
    std::string trace;
};

/// Reads the stick in Update, as the player's movement does.
class StickReader : public Component {
public:
    // The joystick reference must be set before the first frame runs, since it is used here
    // without a check.
    void Update() override { horizontal = joystick->Horizontal(); }
    Ref<FloatingJoystick> joystick;
    float horizontal = 0;
};

// A full-screen joystick area; the base is 200 units across (radius 100), the knob 80.
class FloatingJoystickTest : public UiTest {
protected:
    // Each call replaces the fixture's pointers, so a test that builds repeatedly must destroy the
    // old canvas first while it can still reach it.
    void Build(Vector2Int screen, float deadZone) {
        UiSystem::Current().SetScreenSize(screen);
        canvas = &MakeCanvas("Canvas");
        RectTransform& area = MakeRect("Joystick", canvas->rectTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // The clear image draws nothing visible, but it gives the area a graphic for touches to
        // hit.
        area.gameObject().AddComponent<Image>().SetColor(Color::Clear());
        background = &MakeRect("Background", area, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        // The knob is anchored to the middle of the base, so its anchored position is directly its
        // offset from the centre, and (0, 0) means at rest.
        handle = &MakeRect("Handle", *background, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80}});
        joystick = &area.gameObject().AddComponent<FloatingJoystick>();
        joystick->SetBackground(background);
        joystick->SetHandle(handle);
        joystick->SetDeadZone(deadZone);
        joystick->gameObject().SetActive(false);  // Awake after the fields are set, as a loader does
        joystick->gameObject().SetActive(true);
    }
    Canvas* canvas = nullptr;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    FloatingJoystick* joystick = nullptr;
};

TEST_F(FloatingJoystickTest, DragGivesDirectionAndLengthWithDeadZone) {
    struct Case {
        const char* name;
        Vector2Int screen;  // 828 wide: 1 pixel per unit; 1656: 2
        Vector2 offsetPixels;
        Vector2 direction;
    };
    // The input is the offset divided by the base radius. An offset of (300, 400) is 500 long and
    // is cut to length 1, giving (0.6, 0.8). The dead zone of 0.1 goes by length: (5, -5) is about
    // 0.07 and reads as zero. Beyond it the value is not rescaled, so 12 pixels give 0.12. On the
    // wide screen the radius is 200 pixels, so 100 pixels give 0.5.
    const Case cases[] = {
        {"half right", {828, 1792}, {50, 0}, {0.5f, 0}},
        {"full up", {828, 1792}, {0, 100}, {0, 1}},
        {"past the rim is clamped to length 1", {828, 1792}, {300, 400}, {0.6f, 0.8f}},
        {"inside the dead zone", {828, 1792}, {5, -5}, {0, 0}},
        {"just outside the dead zone", {828, 1792}, {-12, 0}, {-0.12f, 0}},
        {"diagonal down-left", {828, 1792}, {-60, -80}, {-0.6f, -0.8f}},
        {"scaled canvas: radius 200 pixels", {1656, 3584}, {100, 0}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.screen, 0.1f);
        const Vector2 press{400, 600};
        EXPECT_FALSE(background->gameObject().activeSelf());
        // The press drags to its end point and leaves the finger down. The checks that follow see
        // a held stick, and the release is scripted separately below.
        script->Press(Now() + 0.01, press, press + c.offsetPixels, 0.1, 4);
        PlayScript();
        EXPECT_TRUE(joystick->isHeld());
        EXPECT_TRUE(background->gameObject().activeSelf());
        EXPECT_NEAR(background->ScreenRect().center().x, press.x, 1e-3f);  // the base shows where the touch began
        EXPECT_NEAR(background->ScreenRect().center().y, press.y, 1e-3f);
        EXPECT_NEAR(joystick->Horizontal(), c.direction.x, 1e-5f);
        EXPECT_NEAR(joystick->Vertical(), c.direction.y, 1e-5f);
        EXPECT_NEAR(Magnitude(joystick->Direction()), Magnitude(c.direction), 1e-5f);
        // The knob sits at the input times the base radius (canvas units).
        EXPECT_NEAR(handle->anchoredPosition().x, c.direction.x * 100, 1e-3f);
        EXPECT_NEAR(handle->anchoredPosition().y, c.direction.y * 100, 1e-3f);

        // Letting go must reset the direction, bring the knob back to the centre and hide the base
        // again.
        script->Up(Now() + 0.01, press + c.offsetPixels);
        PlayScript();
        EXPECT_EQ(joystick->Direction(), Vector2(0, 0));
        EXPECT_EQ(handle->anchoredPosition(), Vector2(0, 0));
        EXPECT_FALSE(background->gameObject().activeSelf());
        Destroy(canvas->gameObject());
        Frames(1);
    }
}

TEST_F(FloatingJoystickTest, AnUpdateSeesTheStickAsPushedInThatSameFrame) {
    Build({828, 1792}, 0);
    auto& reader = GameObject::Create("Player").AddComponent<StickReader>();
    reader.joystick = joystick;
    // A first frame without a touch lets the reader start while the stick is at rest.
    Frames(1);
    // The press and its one move take no time, so both fall within the single frame that follows.
    script->Press(Now() + 0.01, {400, 600}, {450, 600}, 0.0, 1);
    Frames(1);
    // Update runs before the input system's own read in the frame: the query reads it first.
    EXPECT_NEAR(reader.horizontal, 0.5f, 1e-5f);
}

// Finger 2 goes down while finger 1 is still dragging. Had it taken over, its upward move of 100
// units would give a vertical value of 1 instead of 0. Lifting it must not release the stick
// either, since finger 1 is still holding it.
TEST_F(FloatingJoystickTest, ASecondFingerDoesNotTakeTheStickOver) {
    Build({828, 1792}, 0);
    script->Press(Now() + 0.01, {400, 600}, {450, 600}, 0.05, 2, 1);
    script->Press(Now() + 0.03, {100, 200}, {100, 300}, 0.05, 2, 2);
    PlayScript();
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5f);
    EXPECT_NEAR(joystick->Vertical(), 0.0f, 1e-5f);
    script->Up(Now() + 0.01, {100, 300}, 2);
    PlayScript();
    EXPECT_TRUE(joystick->isHeld());
}

TEST_F(FloatingJoystickTest, AButtonAboveTheAreaKeepsItsTouches) {
    Build({828, 1792}, 0);
    int clicks = 0;
    // Made after the joystick area on the same canvas, the button lies above it and receives the
    // tap first.
    Image& pause = MakeImage("Pause", canvas->transform(), {700, 1700}, {100, 100});
    pause.gameObject().AddComponent<Button>().onClick().AddListener([&] { ++clicks; });
    script->Tap(Now() + 0.01, {700, 1700});
    PlayScript();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(background->gameObject().activeSelf());
}

TEST_F(FloatingJoystickTest, EnableAndDisableOnlyNotify) {
    Build({828, 1792}, 0);
    auto& counter = GameObject::Create("Player").AddComponent<NotificationCounter>();
    joystick->OnJoystickEnable().Add(&counter, &NotificationCounter::Enabled);
    joystick->OnJoystickDisable().Add(&counter, &NotificationCounter::Disabled);
    script->Press(Now() + 0.01, {400, 600}, {400, 680}, 0.05, 2);
    PlayScript();

    joystick->DisableJoystick();
    joystick->DisableJoystick();
    joystick->EnableJoystick();
    // The second disable is reported again: the joystick passes on each call as it comes and does
    // not compare it with the one before.
    EXPECT_EQ(counter.trace, "DDE");
    // Still shown, still held, still reading the finger.
    EXPECT_TRUE(joystick->gameObject().activeInHierarchy());
    EXPECT_TRUE(joystick->enabled());
    EXPECT_TRUE(background->gameObject().activeSelf());
    joystick->DisableJoystick();
    // The held finger moves to 50 units right of where it went down, and the stick follows to 0.5
    // although the last call was a disable.
    script->Move(Now() + 0.01, {450, 600});
    PlayScript();
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5f);
    EXPECT_EQ(counter.trace, "DDED");
}

TEST_F(FloatingJoystickTest, HidingTheJoystickLetsGoOfTheStick) {
    Build({828, 1792}, 0);
    script->Press(Now() + 0.01, {400, 600}, {480, 600}, 0.05, 2);
    PlayScript();
    // Deactivating resets the direction at once, without a frame in between.
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(joystick->Direction(), Vector2(0, 0));
    joystick->gameObject().SetActive(true);
    // The finger never left the screen, but its hold was dropped. A joystick that picked it up
    // again would read -0.5 here.
    script->Move(Now() + 0.01, {350, 600});  // the old finger's moves no longer steer it
    PlayScript();
    EXPECT_EQ(joystick->Direction(), Vector2(0, 0));
}

}  // namespace
}  // namespace lt::test
