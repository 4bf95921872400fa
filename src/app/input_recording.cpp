#include "input_recording.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lt::app {
namespace {

using nlohmann::json;

const char* PhaseName(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down: return "down";
        case PointerPhase::Move: return "move";
        case PointerPhase::Up: return "up";
    }
    return "move";
}

std::optional<PointerPhase> PhaseNamed(const std::string& name) {
    if (name == "down") return PointerPhase::Down;
    if (name == "move") return PointerPhase::Move;
    if (name == "up") return PointerPhase::Up;
    return std::nullopt;
}

std::optional<TimedPointerEvent> ReadEvent(const json& entry) {
    if (!entry.is_array() || entry.size() != 5 || !entry[0].is_number() || !entry[1].is_string() ||
        !entry[2].is_number_integer() || !entry[3].is_number() || !entry[4].is_number())
        return std::nullopt;
    std::optional<PointerPhase> phase = PhaseNamed(entry[1].get<std::string>());
    if (!phase) return std::nullopt;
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
    if (r.level) root["level"] = *r.level;
    if (r.screen.x > 0 && r.screen.y > 0) root["screen"] = {r.screen.x, r.screen.y};
    std::ofstream out(file, std::ios::trunc);
    out << root.dump() << '\n';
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
    const json root = json::parse(text.str(), nullptr, false);
    auto bad = [&](const std::string& what) {
        error = "replay: " + file.string() + ": " + what;
        return std::nullopt;
    };
    if (root.is_discarded() || !root.is_object()) return bad("not a recorded run (a JSON object)");
    for (const char* key : {"seed", "timeStep", "startEpochSeconds", "frames"})
        if (!root.contains(key) || !root[key].is_number()) return bad(std::string("\"") + key + "\" is missing or not a number");
    if (!root.contains("events") || !root["events"].is_array()) return bad("\"events\" is missing or not a list");
    RunRecording r;
    r.seed = root["seed"].get<std::uint32_t>();
    r.timeStep = root["timeStep"].get<float>();
    if (!(r.timeStep > 0 && r.timeStep <= 1)) return bad("\"timeStep\" must lie in (0, 1] seconds");
    r.startEpochSeconds = root["startEpochSeconds"].get<double>();
    r.frames = root["frames"].get<std::uint64_t>();
    r.fresh = root.value("fresh", false);
    if (root.contains("networkLatency")) {
        if (!root["networkLatency"].is_number() || !(root["networkLatency"].get<double>() >= 0))
            return bad("\"networkLatency\" must be 0 or more seconds");
        r.networkLatency = root["networkLatency"].get<double>();
    }
    if (root.contains("level")) {
        if (!root["level"].is_number_integer() || root["level"].get<int>() < 1) return bad("\"level\" must be 1 or more");
        r.level = root["level"].get<int>();
    }
    if (root.contains("screen")) {
        const json& screen = root["screen"];
        if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() || !screen[1].is_number_integer() ||
            screen[0].get<int>() < 1 || screen[1].get<int>() < 1)
            return bad("\"screen\" must be [width, height] in pixels");
        r.screen = {screen[0].get<int>(), screen[1].get<int>()};
    }
    int index = 0;
    for (const json& entry : root["events"]) {
        std::optional<TimedPointerEvent> event = ReadEvent(entry);
        if (!event) return bad("event " + std::to_string(index) + " is not [time, \"down\"|\"move\"|\"up\", pointer, x, y]");
        r.events.push_back(*event);
        ++index;
    }
    return r;
}

void RecordingInputSource::Poll(double now, std::vector<PointerEvent>& out) {
    const size_t first = out.size();
    _inner->Poll(now, out);
    if (first == out.size()) return;
    const Vector2Int screen = _screen();
    const Vector2 scale(1.0f / static_cast<float>(std::max(screen.x, 1)), 1.0f / static_cast<float>(std::max(screen.y, 1)));
    for (size_t i = first; i < out.size(); ++i) {
        PointerEvent relative = out[i];
        relative.position = relative.position * scale;
        _into.push_back({now, relative});
    }
}

std::unique_ptr<ScriptedInputSource> ReplaySource(const RunRecording& recording, Vector2Int screen) {
    const bool relative = recording.screen.x > 0 && recording.screen.y > 0;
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
