// Cost of one physics step in a busy scene: 500 dynamic bodies settling on a floor, among 50
// trigger zones, kept awake, with every trigger and contact event delivered.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "support/metric_reporter.h"

namespace {

constexpr int kBodies = 500;
constexpr int kTriggers = 50;

struct Counter : lt::Component {
    int events = 0;
    void OnTriggerEnter(lt::Collider&) override { ++events; }
    void OnTriggerStay(lt::Collider&) override { ++events; }
    void OnCollisionStay(const lt::Collision&) override { ++events; }
};

std::vector<lt::Rigidbody*> g_bodies;

lt::GameObject& Box(const std::string& name, lt::Vector3 position, lt::Vector3 size, bool body, bool trigger) {
    lt::GameObject& object = lt::GameObject::Create(name, nullptr, false);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<lt::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    if (body) g_bodies.push_back(&object.AddComponent<lt::Rigidbody>());
    object.AddComponent<Counter>();
    object.SetActive(true);
    return object;
}

void StepWithBodiesAndTriggers(benchmark::State& state) {
    lt::SetLogToStandardError(false);
    lt::Engine engine;
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60}, false, false);
    // Bodies in a loose grid of stacks, so many keep touching and moving.
    for (int i = 0; i < kBodies; ++i) {
        const float x = static_cast<float>(i % 25) * 2.0f - 25.0f;
        const float z = static_cast<float>((i / 25) % 10) * 2.0f - 10.0f;
        const float y = 0.5f + static_cast<float>(i / 250) * 1.1f + lt::Random::Range(0.0f, 0.3f);
        Box("Body" + std::to_string(i), {x, y, z}, {0.8f, 0.8f, 0.8f}, true, false);
    }
    for (int i = 0; i < kTriggers; ++i)
        Box("Zone" + std::to_string(i), {static_cast<float>(i % 10) * 5.0f - 25.0f, 1, static_cast<float>(i / 10) * 5.0f - 10.0f},
            {3, 2, 3}, false, true);
    for (int i = 0; i < 10; ++i) engine.Step(0.02f);  // settle into contact first
    const float step = lt::Time::fixedDeltaTime();
    for (auto _ : state) {
        for (lt::Rigidbody* body : g_bodies) body->WakeUp();  // the busy case: nothing asleep
        engine.Step(step);
    }
    g_bodies.clear();
    state.counters["physics.step_500_bodies_50_triggers_ms"] = lt::bench::PerItem(1);
}

BENCHMARK(StepWithBodiesAndTriggers)->Unit(benchmark::kMillisecond);

}  // namespace
