// Loading the first level's scene from its file in the running game, as a scene switch does:
// read, parsed, built, made the active scene and activated (Awake and OnEnable of everything in
// it); unloading the scene before it is not counted. Cold: the content library has forgotten
// what it read (the level's first play), so the file and its templates are read again; warm: they
// are cached. Goal: 15 ms.

#include <chrono>

#include "game/level_session.h"
#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/scene_loader.h"
#include "support/metric_reporter.h"

namespace {

using lt::bench::LevelSession;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// Replaces the active scene with a new load of the level; the seconds the load took, or < 0
/// with `error`.
double TimeLevelSwitch(LevelSession& session, std::string& error) {
    lt::Engine& engine = session.engine();
    lt::Scene& previous = engine.activeScene();
    const Clock::time_point start = Clock::now();
    lt::PreparedScene prepared;
    try {
        prepared = lt::PrepareScene(session.levelPath());
    } catch (const lt::DataError& failed) {
        error = failed.what();
        return -1;
    }
    const Clock::duration prepare = Clock::now() - start;
    engine.SetActiveScene(*prepared.scene);
    engine.UnloadScene(previous);
    const Clock::time_point activation = Clock::now();
    lt::Activate(prepared);
    const double seconds = Seconds(prepare + (Clock::now() - activation));
    engine.Step(LevelSession::kFrameTime);
    if (!session.firstError().empty()) error = "the level logged an error: " + session.firstError();
    return error.empty() ? seconds : -1;
}

void RunLoads(benchmark::State& state, bool cold) {
    std::string error;
    auto session = LevelSession::Start(lt::gpu::Backend::Null, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (cold) lt::Content().SetRoot(lt::Content().root());  // forgets every file read
        const double seconds = TimeLevelSwitch(*session, error);
        if (seconds < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_LevelSceneLoad(benchmark::State& state) {
    RunLoads(state, true);
    state.counters["load.level_scene_ms"] = lt::bench::PerItem(1);
}
BENCHMARK(BM_LevelSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LevelSceneLoadCached(benchmark::State& state) {
    RunLoads(state, false);
    state.counters["load.level_scene_cached_ms"] = lt::bench::PerItem(1);
}
BENCHMARK(BM_LevelSceneLoadCached)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
