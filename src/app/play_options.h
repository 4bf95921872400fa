#pragma once
// The options of `lifetrail play`, as the command line gives them, and their checks.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace CLI {
class App;
}

namespace lt::app {

struct PlayOptions {
    bool headless = false;            // no window: fixed steps as fast as the machine goes
    bool autoplay = false;            // content/autoplay/<scene>.json drives the input
    std::optional<int> level;         // stored as "CurrentLevel" before the logo scene
    std::optional<double> seconds;    // game seconds to run
    std::optional<int> levels;        // levels to complete (arrivals at the map after a level)
    int fps = 60;                     // frames per second; the time step is 1 / fps
    std::uint32_t seed = 1;
    std::filesystem::path screenshots;  // folder for PNGs; empty: none
    double screenshotEvery = 1;       // game seconds between screenshots
    std::string dataDir;              // empty: the per-user folder
    bool fresh = false;               // empty the data folder first
    std::filesystem::path content;    // empty: found beside the program or in its source tree
    std::filesystem::path record;     // write the run's input here
    std::filesystem::path replay;     // play this recorded run's input back
    std::string offer = "watch";      // the map's special offer under autoplay: "watch" or "skip"
    std::optional<std::string> consent;  // "accept", "decline" (stored before the logo) or "ask"
    Vector2Int size{828, 1792};       // the phone screen in pixels: headless runs and screenshots; the window is half
    bool offline = false;             // the device counts as online on a machine without a network
};

/// "828x1792" as a size of 64 to 8192 pixels a side; nullopt otherwise.
std::optional<Vector2Int> ParseScreenSize(const std::string& text);

/// Declares the options on the `play` command.
void AddPlayOptions(CLI::App& play, PlayOptions& options);

/// What is wrong with the combination of options ("--screenshot-every needs --screenshots"), or
/// empty when it can run. `windowed` says whether the run would open a window.
std::string CheckPlayOptions(const PlayOptions& options, bool windowed);

}  // namespace lt::app
