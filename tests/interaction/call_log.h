#pragma once
// CallLog: a component designer callbacks in fixture scenes can name ("Note" with a text), so a
// test sees which callbacks ran and in which order. SceneTest loads a fixture scene from
// tests/fixtures/interaction and steps the engine in fixed frames.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data.h"
#include "shell/game.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {

using lt::test::Find;
using lt::test::MoveTo;

class CallLog : public Component {
    LT_REFLECT(CallLog);

public:
    static inline std::vector<std::string> notes;
    void Note(std::string text) { notes.push_back(std::move(text)); }
};

class SceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    SceneTest() {
        CallLog::notes.clear();
        Content().SetRoot(INTERACTION_FIXTURES);
    }

    void Load(std::string_view path) {
        PreparedScene prepared = PrepareScene(path);
        engine.SetActiveScene(*prepared.scene);
        Activate(prepared);
    }
    void Frames(int n) { lt::test::StepFrames(engine, n, kFrame); }
    /// Runs frames until `seconds` of game time have passed.
    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, kFrame); }
    static const std::vector<std::string>& Notes() { return CallLog::notes; }

    Engine engine;
    lt::test::LogCapture log;
};

}  // namespace lifetrail::test
