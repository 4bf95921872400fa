#pragma once
// Runs `lifetrail play` in process with the options given and looks inside as it plays: for each
// level scene, its placed segments, whether the afterlife finished, the end screen's total and
// the total the earned boxes add up to.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lt::app::test {

struct PlacedSegment {
    std::string name;
    bool final = false;
};

struct LevelSeen {
    std::string scene;
    std::vector<PlacedSegment> segments;  // placed in the scene (not copies)
    bool reportBegan = false;  // the afterlife was in place and the end screen's report began
    bool afterlifeCompleted = false;
    int earnedTotal = 0;  // the scores of the earned records that have a box, as the report began
    int shownTotal = 0;   // the end screen's score when the afterlife finished
};

struct PlaythroughRun {
    int status = 0;
    std::string errors;                  // standard error
    std::vector<std::string> log;        // every log line
    std::vector<std::string> logErrors;  // the error lines among them
    std::vector<std::string> complaints; // lines of an engine or game module ("anim: ...")
    std::vector<LevelSeen> levels;       // in the order played
};

/// `lifetrail play --content <bundled> ARGS...`
PlaythroughRun Play(const std::vector<std::string>& args);
/// `lifetrail play --headless --autoplay --content <bundled> ARGS...`
PlaythroughRun PlayBundled(std::vector<std::string> args);

/// One event the game sent, as `lifetrail events` prints it.
struct SentEvent {
    std::string service, name;
    nlohmann::ordered_json params;  // an object, parameters in the order sent
    std::string line;
};

/// What `lifetrail events --data-dir DATA` prints, oldest first.
std::vector<SentEvent> SentEvents(const std::string& dataFolder);

}  // namespace lt::app::test
