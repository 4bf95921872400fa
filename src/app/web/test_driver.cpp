// A test page's frames: the test calls lifetrail_test_frame for each one. The autoplayer plays as
// it does natively, but its taps and drags are not fed to the game: they are handed to the test,
// which sends them back through the browser as real touch events (DevTools protocol) before the
// next frame, so the game sees them only through the page's touch handling.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplayer.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/scripted_input_source.h"
#include "scene_watch.h"
#include "shell/consent.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"
#include "web_game.h"

namespace lt::app::web {
namespace {

struct TestDriver {
    ScriptedInputSource planned;  // the autoplayer's input, read here instead of by the game
    std::optional<Autoplayer> autoplay;
    SceneWatch scenes;
    int previousBuildIndex = -1;
    int completedLevels = 0;
    std::vector<PointerEvent> touches;
    std::string report;
};

TestDriver& Driver() {
    static TestDriver driver;
    return driver;
}

const char* PhaseName(PointerPhase phase) {
    return phase == PointerPhase::Down ? "down" : phase == PointerPhase::Move ? "move" : "up";
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

}  // namespace

void StartTestDriver() {
    // The autoplayer plays as on headless runs, where the test ads run unseen: it has no step that
    // closes an ad's screen.
    Game().host->services().ads.SetPresenter(nullptr);
    // As on the desktop's runs that play themselves: the consent question is answered yes.
    lifetrail::Consent::Answer(true, true);
    TestDriver& driver = Driver();
    driver.autoplay.emplace("/content/autoplay", driver.planned, false);
}

}  // namespace lt::app::web

/// Runs one frame, then the autoplayer for the next; answers as JSON: the scene, the levels
/// completed, the stored level to play, the autoplayer's failure and the touches to send, in
/// back-buffer pixels (origin bottom left).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lifetrail_test_frame() {
    using namespace lt::app::web;
    TestDriver& driver = Driver();
    RunFrame();
    lt::Engine& engine = Game().host->engine();
    if (driver.scenes.Switched()) {
        const int buildIndex = engine.activeScene().buildIndex();
        if (buildIndex == lifetrail::SceneSystem::kMapBuildIndex &&
            driver.previousBuildIndex >= lifetrail::SceneSystem::kFirstLevelBuildIndex)
            ++driver.completedLevels;
        driver.previousBuildIndex = buildIndex;
    }
    driver.autoplay->Update();
    driver.touches.clear();
    // The time the next frame's input poll will see.
    driver.planned.Poll(lt::Time::unscaledTime() + kTimeStep, driver.touches);

    std::string& report = driver.report;
    report = "{\"scene\":" + Quoted(engine.activeScene().name()) +
             ",\"time\":" + std::to_string(lt::Time::unscaledTime()) +
             ",\"completedLevels\":" + std::to_string(driver.completedLevels) +
             ",\"currentLevel\":" + std::to_string(lifetrail::PreferenceManager::CurrentLevel()) +
             ",\"failure\":" + Quoted(driver.autoplay->failure()) + ",\"touches\":[";
    for (size_t i = 0; i < driver.touches.size(); ++i) {
        const lt::PointerEvent& touch = driver.touches[i];
        char entry[128];
        std::snprintf(entry, sizeof entry, "%s[\"%s\",%d,%.4f,%.4f]", i ? "," : "", PhaseName(touch.phase),
                      touch.pointerId, static_cast<double>(touch.position.x), static_cast<double>(touch.position.y));
        report += entry;
    }
    report += "]}";
    return report.c_str();
}
