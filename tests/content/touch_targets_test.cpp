// A finger that lands anywhere on the play area steers: only what acts on a press may take it. A
// control (a button, the stick, a scroll view), the panel around its controls, and a cover over
// the whole screen while it is up take presses; bubbles, labels, counters and decorations do not.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "bundled_launch.h"
#include "interaction/speech_bubble.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/floating_joystick.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "support/read_file.h"

namespace lifetrail {
namespace {

using test::kFrame;

bool IsControl(const GameObject& object) {
    for (const auto& c : object.components()) {
        const Component* component = c.get();
        if (dynamic_cast<const PointerDownHandler*>(component) || dynamic_cast<const PointerClickHandler*>(component) ||
            dynamic_cast<const DragHandler*>(component))
            return true;
    }
    return false;
}

bool ControlAtOrAbove(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (IsControl(t->gameObject())) return true;
    return false;
}

bool ControlBelow(const GameObject& object) {
    for (const Transform* child : object.transform().children())
        if (IsControl(child->gameObject()) || ControlBelow(child->gameObject())) return true;
    return false;
}

/// Stretched over its parent, and so on up to a screen canvas: it covers the whole screen.
bool CoversScreen(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const Canvas* canvas = t->gameObject().GetComponent<Canvas>();
        if (canvas && !AsRectTransform(t->parent())) return canvas->isScreenSpace();  // a root canvas
        const RectTransform* rt = AsRectTransform(t);
        if (!rt || rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(1, 1) || rt->sizeDelta().x < 0 ||
            rt->sizeDelta().y < 0)
            return false;
    }
    return false;
}

/// What may take a press: a control, a panel holding controls, a full-screen cover.
bool MayTakeAPress(const GameObject& object) {
    return ControlAtOrAbove(object) || ControlBelow(object) || CoversScreen(object);
}

void CollectGraphics(GameObject& object, std::vector<Graphic*>& out) {
    for (const auto& c : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get())) out.push_back(graphic);
    for (Transform* child : object.transform().children()) CollectGraphics(child->gameObject(), out);
}

std::vector<Graphic*> GraphicsOf(const Scene& scene) {
    std::vector<Graphic*> graphics;
    for (Transform* root : scene.roots()) CollectGraphics(root->gameObject(), graphics);
    return graphics;
}

class TouchTargetsTest : public test::BundledLaunch {};

// Every scene of the build, every object in it, shown or not yet.
TEST_F(TouchTargetsTest, OnlyControlsTheirPanelsAndFullScreenCoversAreRaycastTargets) {
    const nlohmann::json build =
        nlohmann::json::parse(lt::test::ReadFile(test::kContent / "build.json"), nullptr, false, true);
    ASSERT_TRUE(build.is_object());
    std::vector<std::string> offenders;
    for (const nlohmann::json& path : build["scenes"]) {
        PreparedScene prepared = PrepareScene(path.get<std::string>());
        for (Graphic* graphic : GraphicsOf(*prepared.scene))
            if (graphic->raycastTarget() && !MayTakeAPress(graphic->gameObject()))
                offenders.push_back(path.get<std::string>() + ": " + graphic->gameObject().Path());
        launch.engine.UnloadScene(*prepared.scene);
    }
    EXPECT_EQ(offenders, std::vector<std::string>{});
}

/// Where a press lands on the element: its middle on the screen; nullopt when it is off screen.
std::optional<Vector2> ScreenMiddle(Graphic& graphic, Vector2 screen) {
    const Canvas* canvas = graphic.canvas();
    if (!canvas) return std::nullopt;
    Vector2 middle;
    if (canvas->isScreenSpace()) {
        middle = graphic.rectTransform().ScreenRect().center();
    } else {
        Vector3 world = vec3::zero;
        for (const Vector3& corner : graphic.rectTransform().GetWorldCorners()) world += corner / 4.0f;
        const Vector3 seen = Camera::main()->WorldToScreenPoint(world);
        if (seen.z <= 0) return std::nullopt;
        middle = Vector2(seen);
    }
    if (middle.x < 1 || middle.y < 1 || middle.x > screen.x - 1 || middle.y > screen.y - 1) return std::nullopt;
    return middle;
}

// In the first stage of the first level, with its people talking and the player's marks shown,
// and the stick's area stretched over the whole screen: a press on the middle of every element
// on show that does not act on presses holds the stick.
TEST_F(TouchTargetsTest, APressOnAnythingButAControlStartsTheJoystick) {
    OpenLogo();
    OpenLevel("scenes/level01.json");
    auto script = std::make_unique<ScriptedInputSource>();
    ScriptedInputSource& input = *script;
    Input::System().SetSource(std::move(script));
    FloatingJoystick& stick = *Object("Frame/HUD/Joystick").GetComponent<FloatingJoystick>();
    Object("Frame/HUD/Joystick").GetComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    std::vector<SpeechBubble*> bubbles;
    Object("S01").GetComponentsInChildren(bubbles);
    for (SpeechBubble* bubble : bubbles) bubble->OpenBubble();
    Object("S01/Player/Lives/Icon").SetActive(true);
    Run(2);
    Object("S01/Player/Age").SetActive(true);  // the age counts up when the stage starts, then hides
    launch.Step(1, kFrame);

    const Vector2Int size = UiSystem::Current().screenSize();
    const Vector2 screen(static_cast<float>(size.x), static_cast<float>(size.y));
    std::vector<std::string> pressed;
    for (Graphic* graphic : GraphicsOf(launch.engine.activeScene())) {
        if (!graphic->isActiveAndEnabled() || MayTakeAPress(graphic->gameObject())) continue;
        const std::optional<Vector2> at = ScreenMiddle(*graphic, screen);
        if (!at) continue;
        const std::string path = graphic->gameObject().Path();
        input.Down(input.Now(), *at);
        launch.Step(1, kFrame);
        EXPECT_TRUE(stick.isHeld()) << "a press on " << path << " at " << at->x << ", " << at->y;
        input.Up(input.Now(), *at);
        launch.Step(1, kFrame);
        pressed.push_back(path);
    }
    // Every kind was tried: a person's bubble, the player's age and lives, the HUD's panels.
    for (const char* kind : {"Bubble/Canvas/Back", "Bubble/Canvas/Text", "Player/Age/Canvas/Label",
                             "Lives/Icon/Canvas/Heart", "HUD/Info/Panel", "HUD/LevelLabel"}) {
        bool tried = false;
        for (const std::string& path : pressed) tried = tried || path.find(kind) != std::string::npos;
        EXPECT_TRUE(tried) << kind << " among " << testing::PrintToString(pressed);
    }
}

// TAP TO START shows when the character can follow: a tap on it the moment it shows and a short
// drag straight after move the character (it once spun in for 0.8 s while the overlay already
// took taps, and lost such a drag).
TEST_F(TouchTargetsTest, AShortDragRightAfterTapToStartMovesTheCharacter) {
    OpenLogo();
    OpenLevel("scenes/level01.json", 0);
    auto script = std::make_unique<ScriptedInputSource>();
    ScriptedInputSource& input = *script;
    Input::System().SetSource(std::move(script));
    GameObject& overlay = Object("Frame/HUD/PreGame/Overlay");
    ASSERT_TRUE(launch.StepUntil([&] { return overlay.activeInHierarchy(); }, 200, kFrame));
    const Vector3 start = Object("S01/Player").transform().position();
    const Vector2 at(414, 500);
    input.Tap(input.Now(), at, 0.05);
    input.Drag(input.Now() + 0.1, at, at + Vector2(0, 120), 0.4, 8);
    Run(0.6f);
    EXPECT_FALSE(overlay.activeInHierarchy()) << "the tap started the game";
    const Vector3 end = Object("S01/Player").transform().position();
    EXPECT_GT(end.z - start.z, 0.5f) << "the drag moved the character up the stage";
}

}  // namespace
}  // namespace lifetrail
