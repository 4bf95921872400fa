/*
 * Turns a run's settings and pointer events into one line of JSON and back, and ties that data to
 * live input at both ends. While a run is recorded, RecordingInputSource::Poll appends to an event
 * list owned by its creator, and WriteRecording saves such a list with the run's other values.
 * ReadRecording checks the fields, then the events one by one, and gives up at the first problem,
 * so a returned recording is complete. ReplaySource turns it into a scripted source. The two sides
 * of `screen` decide the unit of the positions: both above 0 means fractions, otherwise pixels.
 */
#include "input_recording.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "shell/preference_manager.h"

namespace lt::app {
namespace {

using nlohmann::json;

// Every field a recording holds; "level", "fresh" and "networkLatency" may be left out.
const std::set<std::string, std::less<>> kRecordingFields = {"seed",           "timeStep", "level",  "fresh", "startEpochSeconds",
                                                             "networkLatency", "frames",   "screen", "events"};

// These words are part of the file format, so PhaseNamed has to accept exactly what is returned
// here.
const char* PhaseName(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down: return "down";
        case PointerPhase::Move: return "move";
        case PointerPhase::Up: return "up";
    }
    return "move";
}

// The match is exact, case included: "Down" gives nullopt and ReadEvent refuses the entry.
std::optional<PointerPhase> PhaseNamed(const std::string& name) {
    if (name == "down") return PointerPhase::Down;
    if (name == "move") return PointerPhase::Move;
    if (name == "up") return PointerPhase::Up;
    return std::nullopt;
}

/// Whether `value` is a whole number in lo..hi (numbers past 2^63 arrive unsigned).
bool WholeIn(const json& value, std::int64_t lo, std::uint64_t hi) {
    // nlohmann::json stores a parsed whole number without a minus sign as unsigned, so 5 takes
    // this branch and -5 the signed one below. `lo <= 0` is tested before the cast, which would
    // turn a negative `lo` into a huge number.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        return n <= hi && (lo <= 0 || n >= static_cast<std::uint64_t>(lo));
    }
    // A number written with a fraction, such as 3.0, is stored as floating point and refused here.
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= lo && (n < 0 || static_cast<std::uint64_t>(n) <= hi);
}

/// Whether `value` is a number in lo..hi (JSON numbers are always finite).
bool NumberIn(const json& value, double lo, double hi) {
    return value.is_number() && value.get<double>() >= lo && value.get<double>() <= hi;
}

/// The event, or why it is not one: [time, "down"|"move"|"up", pointer, x, y].
std::optional<TimedPointerEvent> ReadEvent(const json& entry, std::string& problem) {
    // The shape comes first, because the steps below index five elements and read entry[1] as a
    // string.
    if (!entry.is_array() || entry.size() != 5 || !entry[1].is_string()) {
        problem = "not [time, \"down\"|\"move\"|\"up\", pointer, x, y]";
        return std::nullopt;
    }
    std::optional<PointerPhase> phase = PhaseNamed(entry[1].get<std::string>());
    // Converting a double outside float's range to float is undefined, so x and y are held to this
    // limit before get<float>().
    constexpr double kFloatLimit = std::numeric_limits<float>::max();
    if (!NumberIn(entry[0], 0, std::numeric_limits<double>::max())) problem = "time must be 0 or more seconds";
    else if (!phase) problem = "phase must be \"down\", \"move\" or \"up\"";
    else if (!WholeIn(entry[2], 0, std::numeric_limits<int>::max())) problem = "pointer must be a whole number in 0..2147483647";
    else if (!NumberIn(entry[3], -kFloatLimit, kFloatLimit) || !NumberIn(entry[4], -kFloatLimit, kFloatLimit))
        problem = "x and y must be numbers a float can hold";
    // `problem` doubles as the failure flag, so the caller must pass it in empty: text left from
    // an earlier entry would refuse a good one.
    if (!problem.empty()) return std::nullopt;
    return TimedPointerEvent{entry[0].get<double>(),
                             {*phase, entry[2].get<int>(), Vector2(entry[3].get<float>(), entry[4].get<float>())}};
}

}  // namespace

bool WriteRecording(const RunRecording& r, const std::filesystem::path& file, std::string& error) {
    json events = json::array();
    for (const TimedPointerEvent& e : r.events)
        events.push_back({e.time, PhaseName(e.event.phase), e.event.pointerId, e.event.position.x, e.event.position.y});
    json root = {{"seed", r.seed},   {"timeStep", r.timeStep}, {"fresh", r.fresh}, {"startEpochSeconds", r.startEpochSeconds},
                 {"networkLatency", r.networkLatency}, {"frames", r.frames}, {"events", std::move(events)}};
    // Left out when unset, so that reading the file back gives an empty `level` again.
    if (r.level) root["level"] = *r.level;
    // A zero size is left out, since ReadRecording refuses sides below 1 and a file without
    // "screen" is replayed in pixels.
    if (r.screen.x > 0 && r.screen.y > 0) root["screen"] = {r.screen.x, r.screen.y};
    std::ofstream out(file, std::ios::trunc);
    out << root.dump() << '\n';
    // Closing flushes what is still buffered, so the one test below catches a failed open, write
    // or flush.
    out.close();
    if (!out) {
        error = "record: " + file.string() + ": cannot be written";
        return false;
    }
    return true;
}

std::optional<RunRecording> ReadRecording(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "replay: " + file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed or empty text yields a discarded value, which has to
    // be tested before any lookup.
    const json root = json::parse(text.str(), nullptr, false);
    auto bad = [&](const std::string& what) {
        error = "replay: " + file.string() + ": " + what;
        return std::nullopt;
    };
    if (root.is_discarded() || !root.is_object()) return bad("not a recorded run (a JSON object)");
    // A field the game does not write is a mistake (a misspelt optional field would be ignored).
    for (const auto& item : root.items())
        if (!kRecordingFields.contains(item.key())) return bad("unknown field \"" + item.key() + "\"");
    // operator[] on a const json needs the key to exist, so presence is settled before the lookups
    // below.
    for (const char* key : {"seed", "timeStep", "startEpochSeconds", "frames", "events"})
        if (!root.contains(key)) return bad(std::string("\"") + key + "\" is missing");
    using lifetrail::PreferenceManager;
    // Each conditional yields a copy that the reference keeps alive, so the defaults do not dangle
    // and go through the same checks as values from the file. The 1 only satisfies the range
    // check: `r.level` stays empty when the file names no level.
    const json& level = root.contains("level") ? root["level"] : json(1);
    const json& fresh = root.contains("fresh") ? root["fresh"] : json(false);
    const json& latency = root.contains("networkLatency") ? root["networkLatency"] : json(kNetworkLatencySeconds);
    if (!WholeIn(root["seed"], 0, std::numeric_limits<std::uint32_t>::max())) return bad("\"seed\" must be a whole number in 0..4294967295");
    // The second test looks at the float the run will use: 1e-60 is above 0 as a double but
    // becomes 0 as a float.
    if (!NumberIn(root["timeStep"], 0, 1) || root["timeStep"].get<float>() <= 0) return bad("\"timeStep\" must lie in (0, 1] seconds");
    if (!NumberIn(root["startEpochSeconds"], 0, std::numeric_limits<double>::max())) return bad("\"startEpochSeconds\" must be 0 or more");
    if (!WholeIn(root["frames"], 0, std::numeric_limits<std::uint64_t>::max())) return bad("\"frames\" must be a whole number, 0 or more");
    if (!WholeIn(level, 1, PreferenceManager::kMaxLevel))
        return bad("\"level\" must be a whole number in 1.." + std::to_string(PreferenceManager::kMaxLevel));
    if (!fresh.is_boolean()) return bad("\"fresh\" must be true or false");
    if (!NumberIn(latency, 0, std::numeric_limits<double>::max())) return bad("\"networkLatency\" must be 0 or more seconds");
    if (!root["events"].is_array()) return bad("\"events\" must be a list");
    if (root.contains("screen")) {
        const json& screen = root["screen"];
        if (!screen.is_array() || screen.size() != 2 || !WholeIn(screen[0], 1, 65535) || !WholeIn(screen[1], 1, 65535))
            return bad("\"screen\" must be [width, height] in pixels");
    }

    // The ranges checked above match these types, so no conversion below overflows or meets the
    // wrong kind of value.
    RunRecording r;
    r.seed = root["seed"].get<std::uint32_t>();
    r.timeStep = root["timeStep"].get<float>();
    r.startEpochSeconds = root["startEpochSeconds"].get<double>();
    r.frames = root["frames"].get<std::uint64_t>();
    r.fresh = fresh.get<bool>();
    r.networkLatency = latency.get<double>();
    if (root.contains("level")) r.level = level.get<int>();
    if (root.contains("screen")) r.screen = {root["screen"][0].get<int>(), root["screen"][1].get<int>()};
    int index = 0;
    for (const json& entry : root["events"]) {
        std::string problem;
        std::optional<TimedPointerEvent> event = ReadEvent(entry, problem);
        // Events are counted from 0 in the message, and one bad event refuses the whole recording.
        if (!event) return bad("event " + std::to_string(index) + ": " + problem);
        r.events.push_back(*event);
        ++index;
    }
    return r;
}

void RecordingInputSource::Poll(double now, std::vector<PointerEvent>& out) {
    // `out` may already hold events from elsewhere; only those the inner source adds past this
    // point are recorded.
    const size_t first = out.size();
    _inner->Poll(now, out);
    if (first == out.size()) return;
    // Asked again at each poll that brought events, so after a resize positions are divided by the
    // current size.
    const Vector2Int screen = _screen();
    // A side of 0 counts as 1 to avoid dividing by zero. On a 414 x 896 screen, pixel (207, 150)
    // is kept as about (0.5, 0.1674).
    const Vector2 scale(1.0f / static_cast<float>(std::max(screen.x, 1)), 1.0f / static_cast<float>(std::max(screen.y, 1)));
    for (size_t i = first; i < out.size(); ++i) {
        // The scaling works on a copy, so the caller still receives the position as the inner
        // source gave it.
        PointerEvent relative = out[i];
        relative.position = relative.position * scale;
        _into.push_back({now, relative});
    }
}

std::unique_ptr<ScriptedInputSource> ReplaySource(const RunRecording& recording, Vector2Int screen) {
    const bool relative = recording.screen.x > 0 && recording.screen.y > 0;
    // Fractions grow to the target screen: (0.5, 0.1674) lands near pixel (414, 300) on 828 x
    // 1792. Pixel recordings are multiplied by 1 and ignore `screen`.
    const Vector2 scale = relative ? Vector2(static_cast<float>(screen.x), static_cast<float>(screen.y)) : Vector2(1, 1);
    auto source = std::make_unique<ScriptedInputSource>();
    for (const TimedPointerEvent& e : recording.events) {
        const Vector2 position = e.event.position * scale;
        switch (e.event.phase) {
            case PointerPhase::Down: source->Down(e.time, position, e.event.pointerId); break;
            case PointerPhase::Move: source->Move(e.time, position, e.event.pointerId); break;
            case PointerPhase::Up: source->Up(e.time, position, e.event.pointerId); break;
        }
    }
    return source;
}

}  // namespace lt::app
