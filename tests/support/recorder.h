#pragma once
// A component that writes each engine call it gets into a shared trace, as "name.Call", so a test
// can assert the exact order of calls across objects.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lt::test {

using Trace = std::vector<std::string>;

class Recorder : public Component {
public:
    Trace* trace = nullptr;
    std::string label;
    std::function<void(Recorder&, const std::string& call)> hook;  // runs after recording a call

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const std::string& call) {
        if (trace) trace->push_back((label.empty() ? gameObject().name() : label) + "." + call);
        if (hook) hook(*this, call);
    }
};

/// Adds a recorder to a new object that is created inactive, so the recorder sees every call
/// once the object is activated.
inline Recorder& AddRecorder(Trace& trace, const std::string& name, Transform* parent = nullptr, bool activate = true) {
    GameObject& object = GameObject::Create(name, parent, false);
    auto& recorder = object.AddComponent<Recorder>();
    recorder.trace = &trace;
    if (activate) object.SetActive(true);
    return recorder;
}

}  // namespace lt::test
