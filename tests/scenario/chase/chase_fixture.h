#pragma once
// ChaseTest loads a fixture scene from tests/fixtures/scenario/chase, builds its navigation mesh
// (on "Ground") and steps the engine in fixed frames. ChaseNotes is what the scenes' designer
// callbacks name ("Note" with a text), so a test sees which callbacks ran and in which order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/data/data.h"
#include "platform/nav/nav_mesh_agent.h"
#include "shell/game.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {

using lt::test::Find;
using lt::test::MoveTo;
using lt::test::PositionOf;

class ChaseNotes : public Component {
    LT_REFLECT(ChaseNotes);

public:
    static inline std::vector<std::string> notes;
    void Note(std::string text) { notes.push_back(std::move(text)); }
};

class ChaseTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    explicit ChaseTest(std::string_view scene);

    void Frames(int n) { lt::test::StepFrames(engine, n, kFrame); }
    /// Runs frames until `seconds` of game time have passed.
    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, kFrame); }
    /// Steps until `done`; false when it has not happened within `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        return lt::test::StepUntil(engine, done, static_cast<int>(limit / kFrame), kFrame);
    }

    static NavMeshAgent& Agent(std::string_view path) { return Find<NavMeshAgent>(path); }
    static bool TriggerSet(std::string_view path, const char* trigger) { return Find<Animator>(path).GetBool(trigger); }
    static const std::vector<std::string>& Notes() { return ChaseNotes::notes; }

    Engine engine;
    lt::test::LogCapture log;
};

}  // namespace lifetrail::test
