/*
 * Turns the play command's arguments into a PlayOptions in two stages. While CLI11 parses, the
 * options write straight into the caller's struct, checked one by one and against those they need
 * or exclude. CheckPlayOptions then looks at the filled struct as a whole, because some rules
 * depend on whether a window will open, which parsing does not know.
 */
#include "play_options.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>

#include "option_checks.h"
#include "shell/preference_manager.h"

namespace lt::app {

std::optional<Vector2Int> ParseScreenSize(const std::string& text) {
    int width = 0, height = 0;
    char end = 0;
    // The trailing %c catches leftovers: "828x1792" fills two fields and passes, while
    // "828x1792px" fills three and "828" only one, so both are refused.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2) return std::nullopt;
    auto fits = [](int side) { return side >= 64 && side <= 8192; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return Vector2Int(width, height);
}

// The options and the --size callback keep references to `o`, so it must outlive the parse. An
// option that is not given leaves its field's default in place.
void AddPlayOptions(CLI::App& play, PlayOptions& o) {
    using lifetrail::PreferenceManager;
    play.add_flag("--headless", o.headless, "no window: simulate at a fixed time step");
    play.add_flag("--autoplay", o.autoplay, "play with the scripts in content/autoplay/");
    play.add_option("--level", o.level, "start at this level (sets the stored CurrentLevel)")
        ->check(WholeNumberIn(1, PreferenceManager::kMaxLevel));
    auto* seconds = play.add_option("--seconds", o.seconds, "run this many seconds of game time")->check(PositiveSeconds());
    // CLI11 makes an exclusion mutual, so naming it on one side refuses the pair in either order.
    play.add_option("--levels", o.levels, "run until this many levels are completed")
        ->check(WholeNumberIn(1, PreferenceManager::kMaxLevel))
        ->excludes(seconds);
    play.add_option("--fps", o.fps, "frames per second (the time step is 1 / fps)")->check(WholeNumberIn(1, 1000));
    auto* seed = play.add_option("--seed", o.seed, "the random seed")->check(WholeNumberIn(0, UINT32_MAX));
    play.add_option_function<std::string>(
            "--size",
            [&o](const std::string& text) {
                const std::optional<Vector2Int> size = ParseScreenSize(text);
                // Throwing here makes a bad size end the parse like any failed check, with
                // `o.size` still unchanged.
                if (!size) throw CLI::ValidationError("--size", "'" + text + "' is not WIDTHxHEIGHT, 64 to 8192 pixels a side");
                o.size = *size;
            },
            "the phone screen WxH in pixels (default 828x1792): headless runs and screenshots; the window is half of it");
    auto* shots = play.add_option("--screenshots", o.screenshots, "write PNG screenshots of the --size screen into this folder")
                      ->check(FolderPath());
    // The need runs one way: --screenshots alone is fine and keeps the default interval.
    play.add_option("--screenshot-every", o.screenshotEvery, "game seconds between screenshots (default 1)")
        ->check(PositiveSeconds())
        ->needs(shots);
    play.add_option("--data-dir", o.dataDir, "the data folder (stored settings, events, caches)")->check(FolderPath());
    auto* fresh = play.add_flag("--fresh", o.fresh, "start with an empty data folder");
    play.add_option("--content", o.content, "the content folder")->check(FolderPath());
    auto* record = play.add_option("--record", o.record, "record the run's input into this file")->check(NewFilePath());
    // A recording brings its own seed and start.
    play.add_option("--replay", o.replay, "play a recorded run back")->check(NotEmpty())->excludes(record)->excludes(seed)->excludes(fresh);
    play.add_option("--offer", o.offer, "autoplay's answer to the map's special offer")
        ->check(CLI::IsMember({"watch", "skip"}));
    // Left unset when not given, so that RunPlay can choose between accept and ask by the kind of
    // run.
    play.add_option("--consent", o.consent,
                    "the player's answer to the consent question, stored before the game starts; ask: the game asks "
                    "(runs without a window and autoplay: accept when not given)")
        ->check(CLI::IsMember({"accept", "decline", "ask"}));
    play.add_flag("--offline", o.offline,
                  "play on a machine without a network (otherwise the game waits on its NO CONNECTION "
                  "screen, as a phone without a network does)");
}

std::string CheckPlayOptions(const PlayOptions& o, bool windowed) {
    if (!o.replay.empty()) {
        if (o.autoplay) return "--replay plays recorded input; it cannot be combined with --autoplay";
        // MakePlan takes the level from the recording, so a --level given here would be silently
        // overridden.
        if (o.seconds || o.levels || o.level)
            return "--replay runs as long as the recording, from its level; drop --seconds, --levels and --level";
    }
    // With no window to close, the frame loop needs another end: --headless --autoplay alone is
    // refused, adding --levels 1 passes, and a replay stops at its recorded frame count.
    if (!windowed && o.replay.empty() && !o.seconds && !o.levels)
        return "a run without a window needs an end: give --seconds S or --levels K";
    return {};
}

}  // namespace lt::app
