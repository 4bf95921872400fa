#include "scene_watch.h"

#include "platform/data/scene_manager.h"

namespace lt::app {
namespace {

std::uint64_t g_switches = 0;
void CountSwitch(Scene&) { ++g_switches; }

}  // namespace

SceneWatch::SceneWatch() {
    // One handler per engine: re-adding the same free function would count twice.
    SceneManager& scenes = SceneManagement();
    scenes.sceneLoaded.Remove(&CountSwitch);
    scenes.sceneLoaded.Add(&CountSwitch);
    _seen = g_switches;
}

bool SceneWatch::Switched() {
    if (_seen == g_switches) return false;
    _seen = g_switches;
    return true;
}

}  // namespace lt::app
