#pragma once
// The browser program's one game: started by main, advanced one fixed step per frame, by the
// browser's frame callback or, on a test page, by the test driving it (test_driver.cpp).

#include <memory>

#include "game_host.h"
#include "platform/input/live_input_source.h"

namespace lt::app::web {

inline constexpr float kTimeStep = 1.0f / 60.0f;

struct WebGame {
    std::unique_ptr<GameHost> host;
    LiveInputSource* touches = nullptr;  // the page's touches and mouse, owned by the input system
    double nextSave = 0;
    int savedLevel = 0;  // the stored level the last save began with
};

WebGame& Game();
/// One frame: the page's events, one step, the UI, and the data folder saved now and then.
void RunFrame();

/// Test pages only: starts the autoplayer that the test's touches follow (test_driver.cpp).
void StartTestDriver();

}  // namespace lt::app::web
