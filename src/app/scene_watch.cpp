/*
 * Two handlers count scene loads and failures in counters shared by the whole program, and each
 * watch compares them with the values it remembers.
 */
#include "scene_watch.h"

#include "platform/data/scene_manager.h"

namespace lt::app {
namespace {

std::uint64_t g_switches = 0;
void CountSwitch(Scene&) { ++g_switches; }

std::uint64_t g_failures = 0;
std::string g_lastFailure;
void KeepFailure(const std::string& error) {
    ++g_failures;
    g_lastFailure = error;
}

}  // namespace

SceneWatch::SceneWatch() {
    // One handler per engine: re-adding the same free function would count twice.
    SceneManager& scenes = SceneManagement();
    scenes.sceneLoaded.Remove(&CountSwitch);
    scenes.sceneLoaded.Add(&CountSwitch);
    scenes.sceneLoadFailed.Remove(&KeepFailure);
    scenes.sceneLoadFailed.Add(&KeepFailure);
    // Starting from the current counts hides whatever happened before this watch.
    _seen = g_switches;
    _failuresBefore = g_failures;
}

std::string SceneWatch::LoadFailure() const { return g_failures == _failuresBefore ? std::string() : g_lastFailure; }

bool SceneWatch::Switched() {
    // Two loads between calls, say from 3 to 5, give a single true.
    if (_seen == g_switches) return false;
    _seen = g_switches;
    return true;
}

}  // namespace lt::app
