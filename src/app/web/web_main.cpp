// The browser program: the game from the bundled content (/content), its stored settings and
// events journal in /data, which the page keeps in IndexedDB (web_page.js). The browser calls
// Frame once per display refresh in place of the desktop's loop; each call is one fixed step.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>

#include "game_host.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/live_input_source.h"
#include "platform/input/window_events.h"
#include "shell/scene_system.h"

namespace lt::app {
namespace {

constexpr float kTimeStep = 1.0f / 60.0f;
constexpr double kSaveEverySeconds = 1.0;  // how much play a closed tab may lose at most
constexpr const char* kCanvas = "#canvas";

struct WebGame {
    std::unique_ptr<GameHost> host;
    LiveInputSource* input = nullptr;
    double nextSave = kSaveEverySeconds;
};

WebGame& Game() {
    static WebGame game;
    return game;
}

/// The canvas's back buffer matches its size on the page in device pixels.
void FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(cssWidth * ratio + 0.5), height = static_cast<int>(cssHeight * ratio + 0.5);
    if (width > 0 && height > 0) emscripten_set_canvas_element_size(kCanvas, width, height);
}

EM_BOOL Frame(double, void*) {
    WebGame& game = Game();
    const WindowEvents events = PumpWindowEvents(*game.input);
    if (events.resized) {
        FitCanvas();
        game.host->FollowWindowSize();
    }
    game.host->engine().Step(kTimeStep);
    game.host->DrawUi();
    game.host->Present();
    if (Time::unscaledTime() >= game.nextSave) {
        game.nextSave = Time::unscaledTime() + kSaveEverySeconds;
        EM_ASM(lifetrailPage.save());
    }
    return EM_TRUE;
}

}  // namespace
}  // namespace lt::app

int main() {
    using namespace lt::app;
    FitCanvas();
    std::string error;
    WebGame& game = Game();
    game.host = GameHost::Start({"/content", "/data", 1, lt::gpu::Backend::Window, -1}, error);
    if (!game.host) {
        std::fprintf(stderr, "lifetrail: %s\n", error.c_str());
        return 1;
    }
    game.host->FollowWindowSize();
    auto input = std::make_unique<lt::LiveInputSource>();
    game.input = input.get();
    game.host->engine().GetSystem<lt::InputSystem>().SetSource(std::move(input));
    lt::SceneManagement().LoadScene(lifetrail::SceneSystem::kLogoBuildIndex);
    emscripten_request_animation_frame_loop(Frame, nullptr);
    return 0;
}
