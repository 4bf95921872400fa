// Cost of building a segment's navigation mesh and of moving a crowd of agents one frame.

#include <benchmark/benchmark.h>

#include "platform/core/core.h"
#include "platform/nav/nav.h"
#include "support/metric_reporter.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kAgents = 50;

// A 40 x 40 unit segment floor with a scatter of boxes, as a level segment has.
lt::NavMeshSurface& MakeSegment() {
    lt::GameObject& root = lt::GameObject::Create("Segment");
    auto& surface = root.AddComponent<lt::NavMeshSurface>();
    auto addBox = [&](lt::Vector3 center, lt::Vector3 size) {
        lt::GameObject& box = lt::GameObject::Create("Box", &root.transform());
        box.transform().SetLocalPosition(center);
        box.AddComponent<lt::NavMeshSource>().size = size;
    };
    addBox({0, -0.1f, 0}, {40, 0.2f, 40});
    for (int i = 0; i < 12; ++i) {
        const float x = -15.0f + (i % 4) * 10.0f, z = -12.0f + (i / 4) * 12.0f;
        addBox({x, 1, z}, {2.0f + i % 3, 2, 1.5f + i % 2});
    }
    return surface;
}

void Build(benchmark::State& state) {
    lt::Engine engine;
    lt::NavMeshSurface& surface = MakeSegment();
    for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
    state.counters["nav.build_40x40_ms"] = lt::bench::PerItem(1);
}

void CrowdUpdate(benchmark::State& state) {
    lt::Engine engine;
    lt::NavMeshSurface& surface = MakeSegment();
    surface.BuildNavMesh();
    std::vector<lt::NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        lt::GameObject& object = lt::GameObject::Create("Agent");
        object.transform().SetPosition({-18.0f + (i % 10) * 0.9f, 0, -18.0f + (i / 10) * 1.2f});
        agents.push_back(&object.AddComponent<lt::NavMeshAgent>());
    }
    int frame = 0;
    for (auto _ : state) {
        // Send the crowd across the segment and back, so the figure includes planning and avoidance.
        if (frame++ % 150 == 0) {
            const float side = (frame / 150) % 2 ? -17.0f : 17.0f;
            for (int i = 0; i < kAgents; ++i) agents[i]->SetDestination({side, 0, -17.0f + (i % 10) * 3.5f});
        }
        engine.Step(kFrame);
    }
    state.counters["nav.crowd_update_per_agent_us"] = lt::bench::PerItem(kAgents);
}

BENCHMARK(Build)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
