#include "play_command.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "autoplay/autoplayer.h"
#include "data_folder.h"
#include "game_host.h"
#include "input_recording.h"
#include "inspector_rows.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/input/window_events.h"
#include "platform/net/reachability.h"
#include "platform/net/web_delivery.h"
#include "platform/ui/ui_system.h"
#include "scene_watch.h"
#include "shell/consent.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"

namespace lt::app {
namespace {

using lifetrail::SceneSystem;

// Status 2 marks options that do not fit together; failures found later keep the default 1.
int Refuse(const std::string& why, int status = 1) {
    std::fprintf(stderr, "lifetrail: play: %s\n", why.c_str());
    return status;
}

// A variable that is set but empty counts as no display, and RunPlay then runs headless even
// without --headless.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

/// Empties a data folder. Only one the game made (it holds the stored settings) or an empty one:
/// a mistyped --data-dir must not wipe someone's files.
bool EmptyDataFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code failed;
    if (!std::filesystem::exists(folder)) return true;
    // The directory test comes first because is_empty is also true of a plain file of zero bytes.
    if (!std::filesystem::is_directory(folder) ||
        (!std::filesystem::is_empty(folder) && !std::filesystem::exists(folder / "settings.db"))) {
        error = "--fresh: " + folder.string() + " is not a lifetrail data folder (no settings.db in it); not emptying it";
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path(), failed);
    if (failed) error = "--fresh: cannot empty " + folder.string() + ": " + failed.message();
    return !failed;
}

// The third shot, at 12.5 s in a scene called Map, becomes shot-0003-0012.50s-Map.png. The zero
// padding makes sorting by name follow the order of the shots.
std::string ShotName(int number, double time, const std::string& scene) {
    char name[96];
    std::snprintf(name, sizeof name, "shot-%04d-%07.2fs-%s.png", number, time, scene.c_str());
    return name;
}

/// What the run was asked to be, after a recording has said its part.
struct RunPlan {
    std::uint32_t seed;
    float timeStep;
    std::optional<int> level;
    bool fresh;
    // Stays -1 when the run neither records nor replays.
    double startEpochSeconds;
    double networkLatency;
    // Kept for its events and frame count; its other values are copied into the fields above.
    std::optional<RunRecording> replay;
};

/// The plan from the options, a recording to replay taking over its settings; empty (with
/// `error`) when that recording cannot be read.
std::optional<RunPlan> MakePlan(const PlayOptions& options, std::string& error) {
    RunPlan plan{options.seed, 1.0f / static_cast<float>(options.fps), options.level, options.fresh, -1,
                 kNetworkLatencySeconds, std::nullopt};
    if (!options.replay.empty()) {
        plan.replay = ReadRecording(options.replay, error);
        if (!plan.replay) return std::nullopt;
        plan.seed = plan.replay->seed;
        plan.timeStep = plan.replay->timeStep;
        plan.level = plan.replay->level;
        plan.fresh = plan.replay->fresh;
        plan.startEpochSeconds = plan.replay->startEpochSeconds;
        plan.networkLatency = plan.replay->networkLatency;
    } else if (!options.record.empty()) {
        // A recording repeats only with the services' clock it started with.
        plan.startEpochSeconds = std::floor(static_cast<double>(std::time(nullptr)));
    }
    return plan;
}

/// Where the run's input comes from: the window (live), a replay or autoplay (scripted).
struct RunInput {
    LiveInputSource* live = nullptr;
    ScriptedInputSource* scripted = nullptr;
};

/// Installs the window's, the recording's, autoplay's or no input, recorded into `events` on its
/// way in when the run records.
RunInput InstallInput(Engine& engine, const RunPlan& plan, const PlayOptions& options, bool windowed,
                      Vector2Int screen, std::vector<TimedPointerEvent>& events) {
    RunInput input;
    std::unique_ptr<InputSource> source;
    if (plan.replay) {
        auto replay = ReplaySource(*plan.replay, screen);
        input.scripted = replay.get();
        source = std::move(replay);
    } else if (windowed && !options.autoplay) {
        auto window = std::make_unique<LiveInputSource>();
        input.live = window.get();
        source = std::move(window);
    } else {
        auto script = std::make_unique<ScriptedInputSource>();
        input.scripted = script.get();
        source = std::move(script);
    }
    if (!options.record.empty())
        source = std::make_unique<RecordingInputSource>(std::move(source), events,
                                                        [] { return UiSystem::Current().screenSize(); });
    engine.GetSystem<InputSystem>().SetSource(std::move(source));
    return input;
}

/// How the frame loop ended.
struct RunOutcome {
    std::uint64_t frames = 0;
    int completedLevels = 0;
    int shots = 0;
    std::string stopped;  // why the run stopped early; empty when it ended as asked
};

/// Steps, draws and shoots frames until the options' end, a replay's last frame, a closed window
/// or a failure.
RunOutcome RunFrames(GameHost& host, const RunPlan& plan, const PlayOptions& options, bool windowed, RunInput input,
                     std::optional<Autoplayer>& autoplay, InspectorOverlay* inspector, const FrameObserver& afterFrame) {
    Engine& engine = host.engine();
    SceneWatch scenes;
    SceneManagement().LoadScene(SceneSystem::kLogoBuildIndex);

    FramePacer pacer;
    LiveInputSource ignoredInput;
    std::vector<PointerEvent> ignoredEvents;
    RunOutcome outcome;
    int previousBuildIndex = -1;
    double nextShot = 0;
    std::string error;
    for (;;) {
        if (windowed) {
            // Pumped also under autoplay and replay, whose runs ignore the mouse: the window
            // must still close and resize.
            const WindowEvents events = PumpWindowEvents(input.live ? *input.live : ignoredInput, inspector);
            if (events.quit) break;
            if (events.resized) host.FollowWindowSize();
            ignoredEvents.clear();
            ignoredInput.Poll(0, ignoredEvents);
        }
        if (plan.replay && outcome.frames >= plan.replay->frames) break;
        if (autoplay) autoplay->Update();
        if (autoplay && !autoplay->failure().empty()) {
            outcome.stopped = autoplay->failure();
            break;
        }
        engine.Step(plan.timeStep);
        ++outcome.frames;
        // Headless, nobody is there to see the game stuck on the scene it could not leave.
        if (!windowed && !scenes.LoadFailure().empty()) {
            outcome.stopped = "a scene failed to load, so the game cannot go on: " + scenes.LoadFailure();
            break;
        }
        if (outcome.frames == 1 && engine.activeScene().buildIndex() != SceneSystem::kLogoBuildIndex) {
            outcome.stopped = "the logo scene (" + SceneManagement().ScenePath(SceneSystem::kLogoBuildIndex) + ") did not load";
            break;
        }
        if (scenes.Switched()) {
            const int buildIndex = engine.activeScene().buildIndex();
            if (buildIndex == SceneSystem::kMapBuildIndex && previousBuildIndex >= SceneSystem::kFirstLevelBuildIndex)
                ++outcome.completedLevels;
            previousBuildIndex = buildIndex;
        }
        if (afterFrame) afterFrame();
        host.DrawUi();
        const double now = Time::unscaledTime();
        if (!options.screenshots.empty() && now + 1e-6 >= nextShot) {
            const std::filesystem::path file =
                options.screenshots / ShotName(++outcome.shots, now, engine.activeScene().name());
            if (!host.WriteScreenshot(file, error)) {
                outcome.stopped = "screenshot " + file.string() + ": " + error;
                break;
            }
            nextShot += options.screenshotEvery;
        }
        if (inspector) inspector->Draw(engine);
        host.Present();
        if (windowed) pacer.WaitForNextFrame(options.fps);
        if (options.levels && outcome.completedLevels >= *options.levels) break;
        if (options.seconds && now + 1e-6 >= *options.seconds) break;
    }
    return outcome;
}

}  // namespace

int RunPlay(const PlayOptions& options, const std::filesystem::path& program, const FrameObserver& afterFrame) {
    const bool windowed = !options.headless && HasDisplay();
    if (std::string problem = CheckPlayOptions(options, windowed); !problem.empty()) return Refuse(problem, 2);
    // A phone without a network stops on the NO CONNECTION screen, and so does the game here on a
    // machine without one; that must not read as a broken game to whoever just built it.
    if (options.offline)
        setenv("LIFETRAIL_REACHABILITY", "reachable", 1);
    else if (CurrentReachability() == Reachability::NotReachable)
        std::fprintf(stderr,
                     "play: this machine has no network, so the game will wait on its NO CONNECTION screen; "
                     "to play without a network, add --offline (./scripts/play --offline)\n");

    std::string error;
    const std::optional<RunPlan> planned = MakePlan(options, error);
    if (!planned) return Refuse(error);
    const RunPlan& plan = *planned;

    const std::filesystem::path content = FindContentFolder(options.content, program);
    if (content.empty())
        return Refuse(options.content.empty()
                          ? "no content found (no content/build.json beside the program or in its source tree); "
                            "give --content DIR"
                          : "--content " + options.content.string() + ": no build.json in it");
    const std::filesystem::path dataFolder = ResolveDataFolder(options.dataDir);
    if (plan.fresh && !EmptyDataFolder(dataFolder, error)) return Refuse(error);
    if (!options.screenshots.empty()) {
        std::error_code failed;
        std::filesystem::create_directories(options.screenshots, failed);
        if (failed) return Refuse("--screenshots " + options.screenshots.string() + ": " + failed.message());
    }

    // A window on its own takes network answers as they come; every other run must repeat
    // itself, so answers arrive a fixed latency of simulated time after their request, and a
    // server that does not answer times out in simulated time (web_delivery.h).
    std::optional<ScopedWebDeliveryTiming> networkTiming;
    if (!windowed || plan.replay || !options.record.empty())
        networkTiming.emplace(WebDeliveryTiming{[] { return Time::realtimeSinceStartup(); }, plan.networkLatency});

    const gpu::Backend backend = windowed                       ? gpu::Backend::Window
                                 : !options.screenshots.empty() ? gpu::Backend::Offscreen
                                                                : gpu::Backend::Null;
    std::unique_ptr<GameHost> host =
        GameHost::Start({content, dataFolder, plan.seed, backend, plan.startEpochSeconds, options.size, windowed}, error);
    if (!host)
        return Refuse(backend == gpu::Backend::Window ? "cannot open a window (" + error + "); try --headless"
                                                      : error);
    Engine& engine = host->engine();
    std::unique_ptr<InspectorOverlay> inspector = windowed ? OpenInspector() : nullptr;  // F1 shows it
    if (SceneManagement().sceneCountInBuildSettings() == 0)
        return Refuse(content.string() + "/build.json lists no scenes");
    if (plan.level) lifetrail::PreferenceManager::SetCurrentLevel(*plan.level);
    // Runs that play themselves answer the consent question as told (accept by default); a
    // player in a window, or "ask", answers it in the game.
    const bool playsItself = !windowed || options.autoplay || plan.replay;
    const std::string consent = options.consent.value_or(playsItself ? "accept" : "ask");
    if (consent != "ask") lifetrail::Consent::Answer(consent == "accept", consent == "accept");

    RunRecording recording{plan.seed,           plan.timeStep,       plan.level, plan.fresh,
                           plan.startEpochSeconds, plan.networkLatency, 0,          host->screenSize(), {}};
    const RunInput input = InstallInput(engine, plan, options, windowed, host->screenSize(), recording.events);
    std::optional<Autoplayer> autoplay;
    if (options.autoplay) autoplay.emplace(content / "autoplay", *input.scripted, options.offer == "watch");

    Log("lifetrail: play: content " + content.string() + ", data " + dataFolder.string() + ", " +
        (windowed ? "window" : "headless") + (options.autoplay ? ", autoplay" : "") +
        (plan.replay ? ", replaying " + options.replay.string() : ""));
    const RunOutcome outcome = RunFrames(*host, plan, options, windowed, input, autoplay, inspector.get(), afterFrame);

    recording.frames = outcome.frames;
    if (!options.record.empty() && !WriteRecording(recording, options.record, error)) return Refuse(error);
    std::ostringstream summary;
    summary << "lifetrail: play: " << outcome.frames << " frames, " << Time::unscaledTime() << " s of game time, "
            << outcome.completedLevels << (outcome.completedLevels == 1 ? " level" : " levels") << " completed";
    if (outcome.shots > 0) summary << ", " << outcome.shots << " screenshots in " << options.screenshots.string();
    Log(summary.str());
    if (!outcome.stopped.empty()) return Refuse(outcome.stopped);
    return 0;
}

}  // namespace lt::app
