#pragma once
// CallLog: a component designer callbacks in fixture scenes can name ("Note" with a text), so a
// test sees which callbacks ran and in which order. SceneTest loads a fixture scene from
// tests/fixtures/interaction and steps the engine in fixed frames.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data.h"
#include "shell/game.h"
#include "support/log_capture.h"

namespace lifetrail::test {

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
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    /// Runs frames until `seconds` of game time have passed.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    template <class T = GameObject>
    static T& Find(std::string_view path) {
        GameObject* found = GameObject::Find(path);
        if (!found) throw std::runtime_error("test: no active object '" + std::string(path) + "'");
        if constexpr (std::is_same_v<T, GameObject>) return *found;
        else {
            T* component = found->GetComponent<T>();
            if (!component) throw std::runtime_error("test: no such component on '" + std::string(path) + "'");
            return *component;
        }
    }
    static void MoveTo(std::string_view path, Vector3 position) { Find(path).transform().SetPosition(position); }
    static const std::vector<std::string>& Notes() { return CallLog::notes; }

    Engine engine;
    lt::test::LogCapture log;
};

}  // namespace lifetrail::test
