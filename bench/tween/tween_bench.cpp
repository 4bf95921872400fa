// Tween figures: the cost of one active tween per frame, and of starting one in steady state.

#include <vector>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "support/allocation_counter.h"
#include "support/metric_reporter.h"

namespace lt {
namespace {

EngineSettings NoFixedSteps() {
    EngineSettings settings;
    settings.fixedDeltaTime = 1e9f;  // the frame's own work only
    return settings;
}

std::vector<Transform*> MakeTransforms(int count) {
    std::vector<Transform*> transforms;
    transforms.reserve(count);
    for (int i = 0; i < count; ++i) transforms.push_back(&GameObject::Create("T").transform());
    return transforms;
}

// Every tween moves its own transform back and forth for ever, so all stay active.
void PerActiveTween(benchmark::State& state, const char* metric) {
    Engine engine(NoFixedSteps());
    const int count = static_cast<int>(state.range(0));
    for (Transform* t : MakeTransforms(count)) Tween::LocalMove(*t, {1, 2, 3}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    engine.Step(1 / 60.0f);
    for (auto _ : state) engine.Step(1 / 60.0f);
    state.counters[metric] = bench::PerItem(count);
}
BENCHMARK_CAPTURE(PerActiveTween, 1k, "tween.per_active_tween_1k_ns")->Arg(1000);
BENCHMARK_CAPTURE(PerActiveTween, 10k, "tween.per_active_tween_ns")->Arg(10000);
BENCHMARK_CAPTURE(PerActiveTween, 100k, "tween.per_active_tween_100k_ns")->Arg(100000);

// Starts tweens in batches; between batches (untimed) they are killed and the pass recycles them.
void Start(benchmark::State& state) {
    Engine engine(NoFixedSteps());
    constexpr int kBatch = 1000;
    std::vector<Transform*> transforms = MakeTransforms(kBatch);
    auto recycle = [&] {
        Tween::KillAll();
        engine.Step(0);
    };
    for (int warm = 0; warm < 2; ++warm) {
        for (Transform* t : transforms) Tween::LocalMove(*t, {1, 2, 3}, 1.0f);
        recycle();
    }
    size_t timedBytes = 0;
    size_t resumedAt = bench::AllocatedBytes();
    int inBatch = 0;
    for (auto _ : state) {
        Tween tween = Tween::LocalMove(*transforms[inBatch], {1, 2, 3}, 1.0f).SetEase(Ease::OutBack).SetDelay(0.1f);
        benchmark::DoNotOptimize(tween);
        if (++inBatch == kBatch) {
            state.PauseTiming();
            timedBytes += bench::AllocatedBytes() - resumedAt;
            recycle();
            inBatch = 0;
            resumedAt = bench::AllocatedBytes();
            state.ResumeTiming();
        }
    }
    timedBytes += bench::AllocatedBytes() - resumedAt;
    state.counters["tween.start_ns"] = bench::PerItem(1);
    state.counters["tween.start_alloc_bytes"] =
        bench::Value(static_cast<double>(timedBytes) / static_cast<double>(state.iterations()));
}
BENCHMARK(Start);

}  // namespace
}  // namespace lt
