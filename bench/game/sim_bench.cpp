// The game simulated headless (null device: physics, path finding, animation, UI layout and the
// game's own components, nothing drawn), the first level played through by autoplay.
// Goals: 20000 simulated frames per wall second, peak memory at most 64 MB, no allocation in a
// steady frame, and the per-frame cost with eight levels' worth of active components at most 8.5
// times the cost with one. Stage changes (path finding rebuilt, objects spawned, analytics sent)
// do allocate: the share of frames that allocate tells them from steady frames.
//
// Only the engine's frames are timed and counted, not autoplay's turn between them. The level
// figure runs first in this program: peak memory is the process's.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "game/level_session.h"
#include "platform/data/data_error.h"
#include "platform/data/scene_loader.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player/segment_character.h"
#include "support/allocation_counter.h"
#include "support/metric_reporter.h"

namespace {

using lt::bench::LevelSession;
using Clock = std::chrono::steady_clock;

constexpr int kFrameLimit = 10 * 60 * 60;  // ten minutes of game time: a level that never ends
constexpr float kCopySpacing = 1000;       // metres between the copies' places
constexpr int kIdleWarmUpFrames = 120;
constexpr int kIdleBlocks = 20, kIdleBlockFrames = 300;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// One frame of the level, apart so that a profiler can count it alone
/// (valgrind --tool=callgrind --toggle-collect='*PlayLevelFrame*').
[[gnu::noinline]] void PlayLevelFrame(lt::Engine& engine) { engine.Step(LevelSession::kFrameTime); }

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_LevelPlaythrough(benchmark::State& state) {
    std::string error;
    auto session = LevelSession::Start(lt::gpu::Backend::Null, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    lt::Engine& engine = session->engine();
    double frames = 0, allocatingFrames = 0, allocations = 0, bytes = 0, gameSeconds = 0;
    for (auto _ : state) {
        session->LoadLevel();
        double seconds = 0;
        int levelFrames = 0;
        for (;;) {
            if (!session->Autoplay()) {
                state.SkipWithError(session->failure().c_str());
                return;
            }
            const size_t allocationsBefore = lt::bench::Allocations(), bytesBefore = lt::bench::AllocatedBytes();
            const Clock::time_point start = Clock::now();
            PlayLevelFrame(engine);
            const Clock::duration elapsed = Clock::now() - start;
            // The frame that leaves the level builds the next scene: not the level's.
            if (session->SceneSwitched()) break;
            seconds += Seconds(elapsed);
            const size_t frameAllocations = lt::bench::Allocations() - allocationsBefore;
            allocations += static_cast<double>(frameAllocations);
            if (frameAllocations > 0) ++allocatingFrames;
            bytes += static_cast<double>(lt::bench::AllocatedBytes() - bytesBefore);
            if (++levelFrames > kFrameLimit) {
                state.SkipWithError("the level did not end within ten minutes of game time");
                return;
            }
        }
        if (!session->firstError().empty()) {
            state.SkipWithError(("the level logged an error: " + session->firstError()).c_str());
            return;
        }
        frames += levelFrames;
        gameSeconds += levelFrames * LevelSession::kFrameTime;
        state.SetIterationTime(seconds);
    }
    const double plays = static_cast<double>(state.iterations());
    state.counters["sim.level_frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["sim.level_game_time_s"] = lt::bench::Value(gameSeconds / plays);
    state.counters["sim.level_frame_allocations"] = lt::bench::Value(allocations / frames);
    state.counters["sim.level_frame_alloc_bytes"] = lt::bench::Value(bytes / frames);
    state.counters["sim.level_allocating_frames_percent"] = lt::bench::Value(100 * allocatingFrames / frames);
    state.counters["sim.peak_rss_mb"] = lt::bench::Value(PeakMemoryMegabytes());
}
BENCHMARK(BM_LevelPlaythrough)->UseManualTime()->Unit(benchmark::kMillisecond);

lt::Vector3 CopyOffset(int copy) { return {kCopySpacing * static_cast<float>(copy), 0, 0}; }

/// The copies share the game's one-per-scene objects: the segment controller places every copy's
/// first character where the first copy's stands. Each goes back to its own copy's place, or the
/// eight would crowd one spot and the figure would measure their collisions, not the components.
void ReturnCharactersToTheirCopies(const std::vector<lt::Scene*>& copies) {
    for (size_t copy = 1; copy < copies.size(); ++copy) {
        const lt::Vector3 offset = CopyOffset(static_cast<int>(copy));
        lt::Engine::Current().ForEachObject([&](lt::GameObject& object) {
            if (&object.scene() != copies[copy] || !object.GetComponent<lifetrail::SegmentCharacter>()) return true;
            const lt::Vector3 own = object.transform().position() + offset;
            if (auto* agent = object.GetComponent<lt::NavMeshAgent>()) agent->Warp(own);
            else object.transform().SetPosition(own);
            return true;
        });
    }
}

/// Seconds per frame with `copies` of the level side by side, each idle at its start (the
/// autoplayer has nothing to say to copies): the best block of frames, against a busy machine.
double IdleFrameSeconds(int copies, std::string& error) {
    auto session = LevelSession::Start(lt::gpu::Backend::Null, error);
    if (!session) return 0;
    lt::Engine& engine = session->engine();
    session->LoadLevel();
    std::vector<lt::Scene*> scenes{&engine.activeScene()};
    try {
        for (int copy = 1; copy < copies; ++copy) {
            lt::PreparedScene prepared = lt::PrepareScene(session->levelPath());
            for (lt::Transform* root : prepared.scene->roots()) root->SetPosition(root->position() + CopyOffset(copy));
            scenes.push_back(prepared.scene);
            lt::Activate(prepared);
        }
    } catch (const lt::DataError& failed) {
        error = failed.what();
        return 0;
    }
    for (int i = 0; i < kIdleWarmUpFrames; ++i) engine.Step(LevelSession::kFrameTime);  // the copies' first stages start
    ReturnCharactersToTheirCopies(scenes);
    for (int i = 0; i < kIdleWarmUpFrames; ++i) engine.Step(LevelSession::kFrameTime);
    double best = std::numeric_limits<double>::infinity();
    for (int block = 0; block < kIdleBlocks; ++block) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kIdleBlockFrames; ++i) engine.Step(LevelSession::kFrameTime);
        best = std::min(best, Seconds(Clock::now() - start) / kIdleBlockFrames);
    }
    if (!session->firstError().empty()) error = std::to_string(copies) + " copies of the level: " + session->firstError();
    return best;
}

void BM_CostGrowth(benchmark::State& state) {
    double one = 0, eight = 0;
    std::string error;
    for (auto _ : state) {
        one = IdleFrameSeconds(1, error);
        if (error.empty()) eight = IdleFrameSeconds(8, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["sim.level_idle_frame_us"] = lt::bench::Value(one);
    state.counters["sim.cost_growth_8x"] = lt::bench::Value(eight / one);
}
BENCHMARK(BM_CostGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
