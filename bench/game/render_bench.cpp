// One frame of the first level drawn offscreen at the phone's 828 x 1792 (EGL), as
// `lifetrail play --screenshots` draws it: the engine's frame with its render phase, the UI over
// it, finished on the GPU. Autoplay plays the level's opening first and goes on playing.

#include "game/level_session.h"
#include "platform/render/render_device.h"
#include "support/metric_reporter.h"

namespace {

using lt::bench::LevelSession;

constexpr int kOpeningFrames = 180;  // three seconds: the start tapped, the first stage in play

void BM_LevelFrameOffscreen(benchmark::State& state) {
    std::string error;
    auto session = LevelSession::Start(lt::gpu::Backend::Offscreen, error);
    if (!session) {
        state.SkipWithError(("skipped: no offscreen EGL game (" + error + ")").c_str());
        return;
    }
    lt::Engine& engine = session->engine();
    lt::app::GameHost& host = session->host();
    auto frame = [&] {
        if (!session->Autoplay()) return false;
        engine.Step(LevelSession::kFrameTime);
        host.DrawUi();
        host.device()->Finish();
        return true;
    };
    session->LoadLevel();
    for (int i = 0; i < kOpeningFrames; ++i) frame();
    for (auto _ : state) {
        if (!frame()) {
            state.SkipWithError(session->failure().c_str());
            return;
        }
        if (session->SceneSwitched()) {  // the level ended: play it again
            state.PauseTiming();
            session->LoadLevel();
            state.ResumeTiming();
        }
    }
    if (!session->firstError().empty()) {
        state.SkipWithError(("the level logged an error: " + session->firstError()).c_str());
        return;
    }
    state.counters["render.level_frame_ms"] = lt::bench::PerItem(1);
}
BENCHMARK(BM_LevelFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
