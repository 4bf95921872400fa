#pragma once
// Scenario fixture scenes (tests/fixtures/scenario/<group>) on the interaction tests' stepping
// and call log, with a scripted finger for a full-screen joystick in the scene.

#include <memory>

#include "call_log.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/ui/ui_system.h"

namespace lifetrail::test {

class ScenarioTest : public SceneTest {
protected:
    static constexpr Vector2 kTouch{400, 400};
    static constexpr float kStickRadius = 100;  // the fixture stick's base is 200 pixels across

    explicit ScenarioTest(const char* fixtures) {
        Content().SetRoot(fixtures);
        auto source = std::make_unique<ScriptedInputSource>();
        _finger = source.get();
        Input::System().SetSource(std::move(source));
        UiSystem::Current().SetScreenSize({800, 1600});
    }

    /// Puts a finger on the stick now and holds it at `deflection` (length <= 1).
    void HoldStick(Vector2 deflection) {
        const double now = Time::unscaledTime();
        _finger->Down(now, kTouch);
        _finger->Move(now, kTouch + deflection * kStickRadius);
    }
    void ReleaseStick() { _finger->Up(Time::unscaledTime(), kTouch); }

    static void BuildNavMesh(std::string_view surface) { Find<NavMeshSurface>(surface).BuildNavMesh(); }

private:
    ScriptedInputSource* _finger = nullptr;
};

}  // namespace lifetrail::test
