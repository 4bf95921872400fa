/*
 * Reads an autoplay script from JSON and checks the form of each step before a run uses it. The
 * loader hands each entry of "steps" to a reader that picks the action by the key present, fills
 * in its values and applies the optional limits last. The first bad step ends the load: the reader
 * gives only the reason, and the loader puts the file and step number before it. A caller gets a
 * whole script or an error text, never part of a script.
 */
#include "autoplay/autoplay_script.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lt::app {
namespace {

using nlohmann::json;

struct KindName {
    const char* key;
    AutoplayStepKind kind;
};
// Two keys may share a kind, but a step with both "tap" and "tapButton" is still refused, because
// the search counts keys. The message for a step without an action lists the keys in its own text,
// so a new row needs a change there too.
constexpr KindName kKinds[] = {
    {"tap", AutoplayStepKind::Tap},
    {"tapButton", AutoplayStepKind::Tap},
    {"wait", AutoplayStepKind::Wait},
    {"waitActive", AutoplayStepKind::WaitActive},
    {"waitInactive", AutoplayStepKind::WaitInactive},
    {"waitSegment", AutoplayStepKind::WaitSegment},
    {"walkTo", AutoplayStepKind::WalkTo},
    {"offer", AutoplayStepKind::Offer},
};

/// The step, or a description of what is wrong with it.
std::optional<AutoplayStep> ReadStep(const json& entry, std::string& problem) {
    if (!entry.is_object()) {
        problem = "a step is an object such as {\"wait\": 1}";
        return std::nullopt;
    }
    AutoplayStep step;
    step.text = entry.dump();
    const KindName* found = nullptr;
    // Runs on after a match to catch a second action: {"tap": "A", "wait": 1} is refused as naming
    // both "tap" and "wait".
    for (const KindName& kind : kKinds)
        if (entry.contains(kind.key)) {
            if (found) {
                problem = std::string("names both \"") + found->key + "\" and \"" + kind.key + "\"";
                return std::nullopt;
            }
            found = &kind;
        }
    if (!found) {
        problem = "names no action (tap, tapButton, wait, waitActive, waitInactive, waitSegment, walkTo, offer)";
        return std::nullopt;
    }
    step.kind = found->kind;
    // The entry is const, so indexing it is valid only for a key that exists; the search above has
    // proved that.
    const json& value = entry[found->key];
    if (step.kind == AutoplayStepKind::Wait) {
        if (!value.is_number() || value.get<double>() < 0) {
            problem = "\"wait\" takes seconds (a number of 0 or more)";
            return std::nullopt;
        }
        step.seconds = value.get<double>();
    } else if (!value.is_string() || value.get<std::string>().empty()) {
        problem = std::string("\"") + found->key + "\" takes an object path";
        return std::nullopt;
    } else {
        step.target = value.get<std::string>();
    }
    if (step.kind == AutoplayStepKind::Offer) {
        // Set before "timeout" is read below, so a value in the script still wins over this
        // shorter default.
        step.timeout = 3;
        // A missing button reads as null, which is not a string, so absent and mistyped members
        // fail the same test.
        if (!entry.value("watch", json()).is_string() || !entry.value("skip", json()).is_string()) {
            problem = "\"offer\" needs the paths of its \"watch\" and \"skip\" buttons";
            return std::nullopt;
        }
        step.watch = entry["watch"].get<std::string>();
        step.skip = entry["skip"].get<std::string>();
    }
    if (entry.contains("within")) {
        if (!entry["within"].is_number() || entry["within"].get<double>() <= 0) {
            problem = "\"within\" takes metres (a number above 0)";
            return std::nullopt;
        }
        step.within = entry["within"].get<float>();
    }
    if (entry.contains("timeout")) {
        if (!entry["timeout"].is_number() || entry["timeout"].get<double>() <= 0) {
            problem = "\"timeout\" takes seconds (a number above 0)";
            return std::nullopt;
        }
        step.timeout = entry["timeout"].get<double>();
    }
    return step;
}

}  // namespace

std::optional<AutoplayScript> LoadAutoplayScript(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "autoplay: " + file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value on a syntax error, which the next test
    // reports with the other malformed shapes.
    const json root = json::parse(text.str(), nullptr, false, /*ignore_comments=*/true);
    if (root.is_discarded() || !root.is_object() || !root.contains("steps") || !root["steps"].is_array()) {
        error = "autoplay: " + file.string() + ": not a script (a JSON object with a \"steps\" list)";
        return std::nullopt;
    }
    // An empty "steps" list is accepted and gives a script that has ended as soon as it starts.
    AutoplayScript script{file.string(), {}};
    int number = 0;
    for (const json& entry : root["steps"]) {
        ++number;
        std::string problem;
        std::optional<AutoplayStep> step = ReadStep(entry, problem);
        if (!step) {
            error = "autoplay: " + file.string() + ": step " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.steps.push_back(std::move(*step));
    }
    return script;
}

}  // namespace lt::app
