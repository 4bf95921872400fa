// The game simulated headless (null device: physics, path finding, animation, UI layout and the
// game's own components, nothing drawn), the first level played through by autoplay.
// Goals: 80000 simulated frames per wall second, peak memory at most 40 MB, no allocation in a
// steady frame, and the per-frame cost with eight levels' worth of active components at most 8.5
// times the cost with one. Stage changes (path finding rebuilt, objects spawned, analytics sent)
// may allocate; the share of frames that allocate and the largest frame say how much.
//
// Only the engine's frames are timed and counted, not autoplay's turn between them. The level
// figure runs first in this program: peak memory is the process's.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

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

constexpr size_t kFrameLimit = 10 * 60 * 60;  // ten minutes of game time: a level that never ends
constexpr float kCopySpacing = 1000;       // metres between the copies' places
constexpr size_t kStageChangeLead = 4 * 60, kStageSettle = 60;
constexpr int kIdleWarmUpFrames = 120;
constexpr int kIdleBlocks = 20, kIdleBlockFrames = 300;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// One frame of the level, apart (noipa: not folded into one) so that a profiler can count steady frames and stage changes
/// on their own (valgrind --tool=callgrind --toggle-collect='*PlaySteadyFrame*'). A frame is told
/// by what the same frame of the play before was: plays repeat within a few frames (fixed steps,
/// the autoplayer's script), which the stage change's margins cover.
[[gnu::noipa]] void PlaySteadyFrame(lt::Engine& engine) { engine.Step(LevelSession::kFrameTime); }
[[gnu::noipa]] void PlayStageChangeFrame(lt::Engine& engine) { engine.Step(LevelSession::kFrameTime); }

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

/// What one level frame cost: wall time, the heap, and whether it began a stage.
struct FrameRecord {
    double seconds = 0;
    size_t allocations = 0, bytes = 0;
    bool stageStarted = false;
};

/// Frames from kStageChangeLead before a stage's start to kStageSettle after it (the level's
/// first stage included) change the stage: the next stage is made ready as the player nears its
/// gate, the gate closes behind the player (its obstacle carving the path mesh as it moves), the
/// stage's path mesh is baked, the joystick and bubbles open, analytics are sent. So do the
/// level's last kStageSettle frames (the last stage ends, the next scene is loaded). The others
/// are steady frames, which must not allocate.
std::vector<bool> SteadyFrames(const std::vector<FrameRecord>& frames) {
    std::vector<bool> steady(frames.size(), true);
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].stageStarted) continue;
        const size_t from = i > kStageChangeLead ? i - kStageChangeLead : 0;
        for (size_t j = from; j < std::min(frames.size(), i + kStageSettle); ++j) steady[j] = false;
    }
    for (size_t j = frames.size() > kStageSettle ? frames.size() - kStageSettle : 0; j < frames.size(); ++j)
        steady[j] = false;
    return steady;
}

/// Plays the level once into `records` (reserved: the bench's own bookkeeping allocates nothing
/// in a frame), routing each frame as the play before classified it; an error when it fails.
std::string PlayLevel(LevelSession& session, const std::vector<bool>& steadyBefore, std::vector<FrameRecord>& records) {
    lt::Engine& engine = session.engine();
    session.LoadLevel();
    records.clear();
    const void* stage = nullptr;
    for (;;) {
        if (!session.Autoplay()) return session.failure();
        const size_t frame = records.size();
        const size_t allocationsBefore = lt::bench::Allocations(), bytesBefore = lt::bench::AllocatedBytes();
        const Clock::time_point start = Clock::now();
        if (frame < steadyBefore.size() && steadyBefore[frame]) PlaySteadyFrame(engine);
        else PlayStageChangeFrame(engine);
        const Clock::duration elapsed = Clock::now() - start;
        const size_t allocations = lt::bench::Allocations() - allocationsBefore;
        const size_t bytes = lt::bench::AllocatedBytes() - bytesBefore;
        // The frame that leaves the level builds the next scene: not the level's.
        if (session.SceneSwitched()) break;
        const void* now = session.CurrentStage();
        records.push_back({Seconds(elapsed), allocations, bytes, frame == 0 || now != stage});
        stage = now;
        if (records.size() > kFrameLimit) return "the level did not end within ten minutes of game time";
    }
    if (!session.firstError().empty()) return "the level logged an error: " + session.firstError();
    return {};
}

void BM_LevelPlaythrough(benchmark::State& state) {
    std::string error;
    auto session = LevelSession::Start(lt::gpu::Backend::Null, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<FrameRecord> records;
    records.reserve(kFrameLimit + 1);
    // An untimed first play tells steady frames from stage changes for the timed ones.
    if (error = PlayLevel(*session, {}, records); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<bool> steady = SteadyFrames(records);
    double frames = 0, gameSeconds = 0;
    double steadyFrames = 0, steadyAllocations = 0, allocatingFrames = 0, bytes = 0, maxBytes = 0;
    for (auto _ : state) {
        if (error = PlayLevel(*session, steady, records); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        steady = SteadyFrames(records);
        double seconds = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            const FrameRecord& frame = records[i];
            seconds += frame.seconds;
            if (frame.allocations > 0) ++allocatingFrames;
            bytes += static_cast<double>(frame.bytes);
            maxBytes = std::max(maxBytes, static_cast<double>(frame.bytes));
            if (!steady[i]) continue;
            ++steadyFrames;
            steadyAllocations += static_cast<double>(frame.allocations);
        }
        frames += static_cast<double>(records.size());
        gameSeconds += static_cast<double>(records.size()) * LevelSession::kFrameTime;
        state.SetIterationTime(seconds);
    }
    const double plays = static_cast<double>(state.iterations());
    state.counters["sim.level_frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["sim.level_game_time_s"] = lt::bench::Value(gameSeconds / plays);
    // Heap allocations of the main thread (malloc and all above it), in steady frames.
    state.counters["sim.level_frame_allocations"] = lt::bench::Value(steadyAllocations / std::max(1.0, steadyFrames));
    // Over every frame, stage changes included: how often a frame allocates, what it allocates
    // on average, and the most one frame asked for (the worst hitch).
    state.counters["sim.level_allocating_frames_percent"] = lt::bench::Value(100 * allocatingFrames / frames);
    state.counters["sim.level_frame_alloc_bytes"] = lt::bench::Value(bytes / frames);
    state.counters["sim.level_frame_max_alloc_bytes"] = lt::bench::Value(maxBytes);
    // The process's high-water mark of resident memory (getrusage), loads included.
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
