// UI components read from a scene file: rect transforms place the elements, and a tap on a
// button runs the designer callback the file gave it.

#include <memory>

#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/floating_joystick.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/waypoint_indicator.h"
#include "scene_file_fixture.h"

namespace lt::test {
namespace {

// A plain function has no object to keep its count in, so the count lives here. It outlasts each
// test, which is why the fixture's constructor sets it back to zero.
int g_joystickDisabled = 0;
void CountJoystickDisabled() { ++g_joystickDisabled; }

class UiSceneFile : public SceneFileTest {
protected:
    UiSceneFile() {
        auto source = std::make_unique<ScriptedInputSource>();
        // Taken before the move below, which leaves the unique_ptr empty. The input system then
        // owns the source, so this pointer is good only while that source stays installed.
        script = source.get();
        Input::System().SetSource(std::move(source));
        UiSystem::Current().SetScreenSize({828, 1792});  // twice the canvas's reference
        g_joystickDisabled = 0;
    }

    // Schedules a tap 0.01 s ahead, inside the next 0.02 s step, and runs the engine until the
    // script is done. One further step follows, so callers check the state a frame after the
    // script's end.
    void Tap(Vector2 screenPoint) {
        script->Tap(Time::unscaledTime() + 0.01, screenPoint);
        StepUntil(engine, [this] { return script->Done(); }, 100, 0.02f);
        engine.Step(0.02f);
    }

    ScriptedInputSource* script = nullptr;
};

TEST_F(UiSceneFile, RectTransformsPlaceTheElementsOnTheScaledCanvas) {
    Load("ui/menu.json");
    // The cast is unchecked: the scene file must give this object a RectTransform.
    auto& play = static_cast<RectTransform&>(Find("Canvas/Play").transform());
    EXPECT_EQ(play.anchoredPosition(), Vector2(0, 100));
    // Canvas units are two pixels here: 150 x 50 around (414, 896 + 200).
    EXPECT_EQ(play.ScreenRect(), (Rect{414 - 150, 1096 - 50, 300, 100}));
    const auto& label = Find<Text>("Canvas/Play/Label");
    // In canvas units: the button's 300 x 100 pixels over the scale of 2, so the label covers it
    // exactly.
    EXPECT_EQ(label.rectTransform().size(), Vector2(150, 50));
    EXPECT_EQ(label.text(), "Play");
    EXPECT_EQ(label.alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(label.raycastTarget());

    const auto& image = Find<Image>("Canvas/Play");
    // Colour bytes over 255: 0.2, 0.4 and 0.6, fully opaque.
    EXPECT_EQ(image.color(), Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1));
    EXPECT_EQ(image.fill(), ImageFill::Horizontal);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
    EXPECT_EQ(Find<Canvas>("Canvas").sortingOrder(), 3);
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Canvas/Locked").alpha(), 0.5f);

    const auto& stick = Find<FloatingJoystick>("Canvas/Stick");
    EXPECT_EQ(stick.handle()->gameObject().name(), "Knob");  // hidden with its base until touched
    EXPECT_EQ(stick.axisOptions(), JoystickAxes::Horizontal);
    EXPECT_FLOAT_EQ(stick.deadZone(), 0.1f);
    const auto& list = Find<ScrollRect>("Canvas/List");
    // Comparing addresses shows that the reference led to this very object in the scene, not to
    // one like it.
    EXPECT_EQ(list.content().Get(), &Find("Canvas/List/Content").transform());
    EXPECT_FALSE(list.horizontal());
    EXPECT_EQ(Find<RawImage>("Canvas/Board").uvMin(), Vector2(0.25f, 0));
    const auto& waypoint = Find<WaypointIndicator>("Target");
    EXPECT_EQ(waypoint.marker().Get(), &Find("Canvas/Marker").transform());
    EXPECT_FLOAT_EQ(waypoint.edgeMargin(), 30);
}

TEST_F(UiSceneFile, ATapOnAButtonRunsItsDesignerCallback) {
    Load("ui/menu.json");
    Find<FloatingJoystick>("Canvas/Stick").OnJoystickDisable().Add(&CountJoystickDisabled);
    // This tap has to come before the one on Play, which unlocks the group.
    Tap(Find<Image>("Canvas/Locked").rectTransform().ScreenRect().center());
    EXPECT_TRUE(Find("Siren").activeSelf());  // the group makes that button ignore clicks

    Tap(Find<Image>("Canvas/Play").rectTransform().ScreenRect().center());
    EXPECT_EQ(GameObject::Find("Lamp"), nullptr);  // switched off
    // The total over both taps so far: the joystick was disabled exactly once.
    EXPECT_EQ(g_joystickDisabled, 1);
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Canvas/Locked").alpha(), 1);  // the callback unlocked the group
    // The same tap as the first, now with the group unlocked: only that change lets it switch the
    // siren off.
    Tap(Find<Image>("Canvas/Locked").rectTransform().ScreenRect().center());
    EXPECT_EQ(GameObject::Find("Siren"), nullptr);
}

}  // namespace
}  // namespace lt::test
