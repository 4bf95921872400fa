#pragma once
// ChaseTest loads a fixture scene from tests/fixtures/scenario/chase, builds its navigation mesh
// (on "Ground") and steps the engine in fixed frames. ChaseNotes is what the scenes' designer
// callbacks name ("Note" with a text), so a test sees which callbacks ran and in which order.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/data/data.h"
#include "platform/nav/nav_mesh_agent.h"
#include "shell/game.h"
#include "support/log_capture.h"

namespace lifetrail::test {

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
    static Vector3 PositionOf(std::string_view path) { return Find(path).transform().position(); }
    static void MoveTo(std::string_view path, Vector3 position) { Find(path).transform().SetPosition(position); }
    static NavMeshAgent& Agent(std::string_view path) { return Find<NavMeshAgent>(path); }
    static bool TriggerSet(std::string_view path, const char* trigger) { return Find<Animator>(path).GetBool(trigger); }
    static const std::vector<std::string>& Notes() { return ChaseNotes::notes; }

    Engine engine;
    lt::test::LogCapture log;
};

}  // namespace lifetrail::test
