#pragma once
// The segments' level fixture with the player's own content (tests/fixtures/player): a held-stick
// joystick on its own canvas, driven by scripted touches, and the revive panel.

#include <memory>
#include <string>

#include "platform/data/data.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/floating_joystick.h"
#include "platform/ui/ui_system.h"
#include "segment_fixture.h"

namespace lifetrail::test {

class PlayerTest : public SegmentTest {
protected:
    // The stick's base is 200 pixels across: a finger 100 pixels from where it landed is full
    // deflection.
    static constexpr float kStickRadius = 100;
    static constexpr Vector2 kTouch{414, 400};

    PlayerTest() {
        Content().SetRoot(PLAYER_FIXTURES);
        auto source = std::make_unique<ScriptedInputSource>();
        script = source.get();
        Input::System().SetSource(std::move(source));
        UiSystem::Current().SetScreenSize({828, 1792});
        BuildJoystick();
    }

    /// Puts a finger on the stick now and holds it at `deflection` (x right, y up; length <= 1).
    void HoldStick(Vector2 deflection) {
        const double now = Time::unscaledTime();
        script->Down(now, kTouch);
        script->Move(now, kTouch + deflection * kStickRadius);
    }
    void ReleaseStick() { script->Up(Time::unscaledTime(), kTouch); }

    /// Runs `frames` frames of `dt` seconds each.
    void Frames(int frames, float dt = kFrame) { lt::test::StepFrames(engine, frames, dt); }

    ScriptedInputSource* script = nullptr;
    Ref<FloatingJoystick> joystick;

private:
    void BuildJoystick() {
        GameObject& canvasObject = GameObject::CreateWith<RectTransform>("JoystickCanvas");
        Canvas& canvas = canvasObject.AddComponent<Canvas>();
        canvas.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        canvas.SetReferenceResolution({828, 1792});
        canvas.SetSortingOrder(10);
        GameObject& area = GameObject::CreateWith<RectTransform>("Joystick", &canvasObject.transform(), false);
        static_cast<RectTransform&>(area.transform()).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        area.AddComponent<Image>().SetColor(Color::Clear());
        GameObject& base = GameObject::CreateWith<RectTransform>("Background", &area.transform());
        auto& baseRect = static_cast<RectTransform&>(base.transform());
        baseRect.Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {2 * kStickRadius, 2 * kStickRadius});
        GameObject& knob = GameObject::CreateWith<RectTransform>("Handle", &base.transform());
        auto& knobRect = static_cast<RectTransform&>(knob.transform());
        knobRect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        FloatingJoystick& stick = area.AddComponent<FloatingJoystick>();
        stick.SetBackground(&baseRect);
        stick.SetHandle(&knobRect);
        area.SetActive(true);  // created after its fields are set, as a loader does
        joystick = &stick;
    }
};

}  // namespace lifetrail::test
