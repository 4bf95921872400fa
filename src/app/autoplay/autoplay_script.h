#pragma once
// An autoplay script: content/autoplay/<scene name>.json, the steps a player takes in one scene.
//
//   { "steps": [
//       { "tap": "Frame/HUD/PressToStart" },          // centre of a UI object, or a world object's
//                                                     // screen point; waits until it is active
//       { "tapButton": "Frame/HUD/Choice/AnswerA" },  // the same, a clearer name for buttons
//       { "wait": 1.5 },                              // seconds of game time
//       { "waitActive": "Frame/HUD/ChoicePanel" },    // until active in the hierarchy
//       { "waitInactive": "Frame/HUD/ChoicePanel" },
//       { "waitSegment": "Segment_02" },              // until it is the current segment
//       { "walkTo": "Segment_01/Apples/Apple_1", "within": 0.5 },
//       { "offer": "Map/Offer", "watch": "Map/Offer/Watch", "skip": "Map/Offer/Skip" } ] }
//
// Every step may carry "timeout" (seconds of game time, default 30). An "offer" step looks for
// the panel until its timeout (default 3) and taps the button the command line chose; a panel
// that never shows passes the step.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lt::app {

enum class AutoplayStepKind { Tap, Wait, WaitActive, WaitInactive, WaitSegment, WalkTo, Offer };

struct AutoplayStep {
    AutoplayStepKind kind = AutoplayStepKind::Wait;
    std::string target;          // the object path the step names
    double seconds = 0;          // wait
    float within = 0.5f;         // walkTo: metres from the target that count as arrived
    std::string watch, skip;     // offer: the two buttons
    double timeout = 30;         // game seconds before the step fails
    std::string text;            // the step as written, for messages
};

struct AutoplayScript {
    std::string file;  // as the messages name it
    std::vector<AutoplayStep> steps;
};

/// Reads a script; nullopt with `error` naming the file and the step when it is malformed.
std::optional<AutoplayScript> LoadAutoplayScript(const std::filesystem::path& file, std::string& error);

}  // namespace lt::app
