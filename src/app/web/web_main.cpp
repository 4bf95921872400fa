// The browser program: the game from the bundled content (/content), its stored settings and
// events journal in /data, which the page keeps in IndexedDB (web_page.js). The browser calls
// the frame callback once per display refresh in place of the desktop's loop; a test page
// (index.html?test) leaves the frames to its test instead.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "platform/core/time.h"
#include "platform/data/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/window_events.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"
#include "web_game.h"

namespace lt::app::web {
namespace {

constexpr double kSaveEverySeconds = 1.0;  // at most this much play is lost with a closed tab
constexpr const char* kCanvas = "#canvas";

/// The canvas's back buffer matches its size on the page in device pixels.
void FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(cssWidth * ratio + 0.5), height = static_cast<int>(cssHeight * ratio + 0.5);
    if (width > 0 && height > 0) emscripten_set_canvas_element_size(kCanvas, width, height);
}

EM_BOOL OnAnimationFrame(double, void*) {
    RunFrame();
    return EM_TRUE;
}

}  // namespace

WebGame& Game() {
    static WebGame game;
    return game;
}

void RunFrame() {
    WebGame& game = Game();
    if (PumpWindowEvents(*game.touches).resized) {
        FitCanvas();
        game.host->FollowWindowSize();
    }
    game.host->engine().Step(kTimeStep);
    game.host->DrawUi();
    game.host->Present();
    if (Time::frameCount() == 1) EM_ASM(lifetrailPage.firstFrameMs = performance.now());
    // A finished level is saved at once: a tab closed right after it keeps it.
    const int level = lifetrail::PreferenceManager::CurrentLevel();
    if (Time::unscaledTime() >= game.nextSave || level != game.savedLevel) {
        game.nextSave = Time::unscaledTime() + kSaveEverySeconds;
        game.savedLevel = level;
        EM_ASM(lifetrailPage.save());
    }
}

}  // namespace lt::app::web

int main() {
    using namespace lt::app::web;
    FitCanvas();
    std::string error;
    WebGame& game = Game();
    // Silent: the browser build has no mixer yet.
    game.host = lt::app::GameHost::Start(
        {.content = "/content", .dataFolder = "/data", .backend = lt::gpu::Backend::Window, .sound = false}, error);
    if (!game.host) {
        std::fprintf(stderr, "lifetrail: %s\n", error.c_str());
        return 1;
    }
    game.host->FollowWindowSize();
    auto touches = std::make_unique<lt::LiveInputSource>();
    game.touches = touches.get();
    game.host->engine().GetSystem<lt::InputSystem>().SetSource(std::move(touches));
    lt::SceneManagement().LoadScene(lifetrail::SceneSystem::kLogoBuildIndex);
    if (EM_ASM_INT(return lifetrailPage.testing ? 1 : 0;)) StartTestDriver();
    else emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    return 0;
}
