#pragma once
// Helpers for physics tests: objects with shapes, stepping in fixed steps, and a component that
// writes the trigger and collision calls it gets into a trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "support/log_capture.h"

namespace lt::test {

inline constexpr float kStep = 0.02f;

/// Runs the engine for n fixed steps, one frame per step.
inline void StepFrames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Step(kStep);
}

enum class Kind { Static, Dynamic, Kinematic };

/// An object with a box collider (and a Rigidbody unless static).
inline GameObject& MakeBox(const std::string& name, Vector3 position, Vector3 size, Kind kind = Kind::Static,
                           bool trigger = false, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent, false);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    if (kind != Kind::Static) object.AddComponent<Rigidbody>().SetIsKinematic(kind == Kind::Kinematic);
    object.SetActive(true);
    return object;
}

inline GameObject& MakeGround() { return MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

/// Records "Self.OnTriggerEnter(Other)"-style lines, disabled or not.
class ContactLog : public Component {
public:
    std::vector<std::string>* trace = nullptr;
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override { Record("OnTriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Record("OnTriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Record("OnTriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { collisions.push_back(c); Record("OnCollisionEnter", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Record("OnCollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Record("OnCollisionExit", *c.collider); }

private:
    void Record(const char* call, Collider& other) {
        if (trace) trace->push_back(gameObject().name() + "." + call + "(" + other.gameObject().name() + ")");
    }
};

inline ContactLog& AttachLog(GameObject& object, std::vector<std::string>& trace) {
    auto& log = object.AddComponent<ContactLog>();
    log.trace = &trace;
    return log;
}

inline int CountOf(const std::vector<std::string>& trace, const std::string& line) {
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

}  // namespace lt::test
