// What a phone pays per frame of the first level, played through by autoplay in a window-sized
// offscreen run (EGL) at 60 frames a second:
//   frame.level_cpu_ms          the main thread's CPU time (CLOCK_THREAD_CPUTIME_ID) for the
//                               engine's frame (simulation and the scene's render submission) and
//                               the UI's submission, mean over the level; the busiest stage's
//                               mean beside it. The GPU's share is left out: the frame waits for
//                               the rasteriser (Finish) outside the measured span, and the time
//                               inside the GL backend's frames (the device counts it) is taken
//                               off, as llvmpipe shades vertices on the submitting thread there.
//   frame.level_gl_cpu_ms       that GL backend time on the main thread, mean per frame: the
//                               driver's share and llvmpipe's vertex stage.
//   frame.level_frame_allocations  heap allocations of the main thread per frame (malloc and
//                               all above it, the GL driver's included), mean over the level.
//   render.level_draw_calls     draws per frame (every camera's pass and the UI's), counted in
//                               the render device; mean and maximum.
//   render.level_state_changes  draws that switch shader, blend, culling or textures, as the
//                               device counts them; mean and maximum.
//   render.level_triangles      triangles per frame; mean and maximum.
//   render.level_overdraw       fragments passing the depth test per screen pixel, from a second
//                               play with the device's fragment counting (GL samples-passed
//                               queries); mean and maximum.
// Goals: at most 80 draw calls and 1.5x overdraw in the busiest stage, 2 ms of CPU or less.

#include <time.h>

#include <algorithm>
#include <map>
#include <vector>

#include "game/level_session.h"
#include "platform/render/render_device.h"
#include "support/allocation_counter.h"
#include "support/metric_reporter.h"

namespace {

using lt::bench::LevelSession;

constexpr size_t kFrameLimit = 10 * 60 * 60;  // ten minutes of game time: a level that never ends

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct FrameRecord {
    const void* stage = nullptr;
    double cpuSeconds = 0, glSeconds = 0;
    double draws = 0, stateChanges = 0, triangles = 0, fragments = 0, allocations = 0;
};

/// Plays the level once, one record per frame; an error when it fails.
std::string PlayLevel(LevelSession& session, std::vector<FrameRecord>& records) {
    lt::Engine& engine = session.engine();
    lt::app::GameHost& host = session.host();
    lt::gpu::RenderDevice& device = *host.device();
    session.LoadLevel();
    records.clear();
    for (;;) {
        if (!session.Autoplay()) return session.failure();
        const lt::gpu::DeviceCounters before = device.counters();
        const size_t allocationsBefore = lt::bench::Allocations();
        const double start = ThreadCpuSeconds();
        engine.Step(LevelSession::kFrameTime);
        host.DrawUi();
        const double cpu = ThreadCpuSeconds() - start;
        const double allocations = static_cast<double>(lt::bench::Allocations() - allocationsBefore);
        device.Finish();
        if (session.SceneSwitched()) break;  // the frame that leaves builds the next scene
        const lt::gpu::DeviceCounters& after = device.counters();
        const double gl = after.backendCpuSeconds - before.backendCpuSeconds;
        records.push_back({session.CurrentStage(), cpu - gl, gl, static_cast<double>(after.draws - before.draws),
                           static_cast<double>(after.stateChanges - before.stateChanges),
                           static_cast<double>(after.triangles - before.triangles),
                           static_cast<double>(after.fragments - before.fragments), allocations});
        if (records.size() > kFrameLimit) return "the level did not end within ten minutes of game time";
    }
    if (!session.firstError().empty()) return "the level logged an error: " + session.firstError();
    return {};
}

template <class Value>
double Mean(const std::vector<FrameRecord>& frames, Value value) {
    double sum = 0;
    for (const FrameRecord& frame : frames) sum += value(frame);
    return frames.empty() ? 0 : sum / static_cast<double>(frames.size());
}
template <class Value>
double Max(const std::vector<FrameRecord>& frames, Value value) {
    double most = 0;
    for (const FrameRecord& frame : frames) most = std::max(most, value(frame));
    return most;
}
/// The highest of the stages' means.
template <class Value>
double BusiestStage(const std::vector<FrameRecord>& frames, Value value) {
    std::map<const void*, std::pair<double, int>> stages;
    for (const FrameRecord& frame : frames) {
        auto& [sum, count] = stages[frame.stage];
        sum += value(frame);
        ++count;
    }
    double busiest = 0;
    for (const auto& [stage, total] : stages) busiest = std::max(busiest, total.first / total.second);
    return busiest;
}

void BM_LevelFrameCost(benchmark::State& state) {
    std::string error;
    auto session = LevelSession::Start(lt::gpu::Backend::Offscreen, error, lt::app::WindowSizeFor(lt::app::kPhoneScreen));
    if (!session) {
        state.SkipWithError(("skipped: no offscreen EGL game (" + error + ")").c_str());
        return;
    }
    lt::gpu::RenderDevice& device = *session->host().device();
    const lt::Vector2Int screen = device.TargetSize(device.ScreenTarget());
    const double pixels = static_cast<double>(screen.x) * screen.y;
    std::vector<FrameRecord> timed, counted;
    timed.reserve(kFrameLimit + 1);
    counted.reserve(kFrameLimit + 1);
    for (auto _ : state) {
        device.SetFragmentCounting(false);
        if (error = PlayLevel(*session, timed); error.empty()) {
            device.SetFragmentCounting(true);
            error = PlayLevel(*session, counted);
            device.SetFragmentCounting(false);
        }
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    auto cpu = [](const FrameRecord& f) { return f.cpuSeconds; };
    auto gl = [](const FrameRecord& f) { return f.glSeconds; };
    auto allocations = [](const FrameRecord& f) { return f.allocations; };
    auto draws = [](const FrameRecord& f) { return f.draws; };
    auto changes = [](const FrameRecord& f) { return f.stateChanges; };
    auto triangles = [](const FrameRecord& f) { return f.triangles; };
    auto overdraw = [pixels](const FrameRecord& f) { return f.fragments / pixels; };
    using lt::bench::Value;
    state.counters["frame.level_cpu_ms"] = Value(Mean(timed, cpu));
    state.counters["frame.level_busiest_stage_cpu_ms"] = Value(BusiestStage(timed, cpu));
    state.counters["frame.level_gl_cpu_ms"] = Value(Mean(timed, gl));
    state.counters["frame.level_frame_allocations"] = Value(Mean(timed, allocations));
    state.counters["render.level_draw_calls"] = Value(Mean(timed, draws));
    state.counters["render.level_max_draw_calls"] = Value(Max(timed, draws));
    state.counters["render.level_state_changes"] = Value(Mean(timed, changes));
    state.counters["render.level_max_state_changes"] = Value(Max(timed, changes));
    state.counters["render.level_triangles"] = Value(Mean(timed, triangles));
    state.counters["render.level_max_triangles"] = Value(Max(timed, triangles));
    state.counters["render.level_overdraw"] = Value(Mean(counted, overdraw));
    state.counters["render.level_max_overdraw"] = Value(Max(counted, overdraw));
}
BENCHMARK(BM_LevelFrameCost)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
