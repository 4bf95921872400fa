// Engine core figures: per-frame dispatch, routine resumes, event invokes, deep world positions.


#include "platform/core/core.h"
#include "support/allocation_counter.h"
#include "support/metric_reporter.h"

namespace lt {
namespace {

// Update does next to nothing, so the time measured is the dispatch around it. RoutineResume also
// uses this class as a plain owner for its routines.
class Ticking : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

EngineSettings NoFixedSteps() {
    EngineSettings settings;
    // At 0.016 s a frame, reaching this interval would take over 60 billion steps.
    settings.fixedDeltaTime = 1e9f;  // per-frame dispatch only
    return settings;
}

void UpdatePerComponent(benchmark::State& state, const char* metric) {
    Engine engine(NoFixedSteps());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("C").AddComponent<Ticking>();
    engine.Step(0.016f);  // starts, and drops the calls nobody overrides
    for (auto _ : state) engine.Step(0.016f);
    state.counters[metric] = bench::PerItem(count);
}
BENCHMARK_CAPTURE(UpdatePerComponent, 1k, "core.update_per_component_1k_ns")->Arg(1000);
BENCHMARK_CAPTURE(UpdatePerComponent, 10k, "core.update_per_component_ns")->Arg(10000);
BENCHMARK_CAPTURE(UpdatePerComponent, 100k, "core.update_per_component_100k_ns")->Arg(100000);

// Never finishes, so the number of waiting routines stays at count and each timed step has the
// same work.
Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

void RoutineResume(benchmark::State& state, const char* metric) {
    Engine engine(NoFixedSteps());
    const int count = static_cast<int>(state.range(0));
    Component& owner = GameObject::Create("Owner").AddComponent<Ticking>();
    for (int i = 0; i < count; ++i) owner.StartRoutine(EveryFrame());
    // One untimed frame takes the start-up work of the new routines out of both the time and the
    // byte count.
    engine.Step(0.016f);
    size_t before = bench::AllocatedBytes();
    for (auto _ : state) engine.Step(0.016f);
    state.counters[metric] = bench::PerItem(count);
    // Only the 10000 run reports bytes. The difference covers the whole loop, so it is divided by
    // iterations times routines: 160000 bytes over 10 iterations would give 1.6 bytes per resume.
    if (count == 10000)
        state.counters["core.routine_resume_alloc_bytes"] = bench::Value(
            static_cast<double>(bench::AllocatedBytes() - before) / static_cast<double>(state.iterations() * count));
}
BENCHMARK_CAPTURE(RoutineResume, 10, "core.routine_resume_10_ns")->Arg(10);
BENCHMARK_CAPTURE(RoutineResume, 10k, "core.routine_resume_ns")->Arg(10000);
BENCHMARK_CAPTURE(RoutineResume, 100k, "core.routine_resume_100k_ns")->Arg(100000);

// On serves EventInvoke and Resubscribe serves EventChurn. Resubscribe dereferences source
// unchecked, so source must be set before the first Invoke.
class Handler : public Component {
public:
    Event<int>* source = nullptr;
    int sum = 0;
    void On(int v) { sum += v; }
    void Resubscribe(int v) {
        sum += v;
        // Removing before adding leaves each handler with one subscription, so the handler count
        // does not grow from one Invoke to the next.
        source->Remove(this, &Handler::Resubscribe);
        source->Add(this, &Handler::Resubscribe);
    }
};

void EventInvoke(benchmark::State& state) {
    Engine engine;
    Event<int> event;
    const int count = 1000;
    for (int i = 0; i < count; ++i) event.Add(&GameObject::Create("H").AddComponent<Handler>(), &Handler::On);
    for (auto _ : state) event.Invoke(1);
    state.counters["core.event_invoke_per_handler_ns"] = bench::PerItem(count);
}
BENCHMARK(EventInvoke);

// Every handler leaves and joins again during the invoke: must stay linear in the handler count.
void EventChurn(benchmark::State& state) {
    Engine engine;
    Event<int> event;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& h = GameObject::Create("H").AddComponent<Handler>();
        h.source = &event;
        event.Add(&h, &Handler::Resubscribe);
    }
    for (auto _ : state) event.Invoke(1);
    // Every count other than 1000 gets the 10k name, so a further Arg needs a name of its own
    // here.
    state.counters[count == 1000 ? "core.event_churn_per_handler_ns" : "core.event_churn_per_handler_10k_ns"] =
        bench::PerItem(count);
}
BENCHMARK(EventChurn)->Arg(1000)->Arg(10000);

void WorldPositionDeep(benchmark::State& state) {
    Engine engine;
    Transform* parent = nullptr;
    Transform* root = nullptr;
    for (int depth = 0; depth < 32; ++depth) {
        Transform& t = GameObject::Create("N", parent).transform();
        t.SetLocalPosition({1, 0, 0});
        // The turns add up along the chain: the deepest object's position depends on 31 ancestors,
        // whose rotations total 310 degrees.
        t.SetLocalRotation(Euler(0, 10, 0));
        if (!root) root = &t;
        parent = &t;
    }
    float x = 0;
    for (auto _ : state) {
        x += 0.001f;
        // Moving the root changes the world position of the whole chain, so the read below cannot
        // be answered by a result kept from the previous iteration.
        root->SetLocalPosition({x, 0, 0});
        benchmark::DoNotOptimize(parent->position());
    }
    state.counters["core.world_position_deep_ns"] = bench::PerItem(1);
}
BENCHMARK(WorldPositionDeep);

}  // namespace
}  // namespace lt
