#pragma once
// A recorded run: what makes a run repeat itself (the seed, the time step, the starting level,
// the services' clock, whether the data folder started empty) and every input event with the
// time it was read, as a JSON file:
//
//   { "seed": 1, "timeStep": 0.016666668, "level": 1, "fresh": true, "startEpochSeconds": 1.7e9,
//     "networkLatency": 0.1, "frames": 900, "screen": [414, 896],
//     "events": [ [0.5, "down", 0, 0.5, 0.1674], [0.55, "up", 0, 0.5, 0.1674] ] }
//
// Pointer positions are fractions of the screen (0..1 across, 0..1 up), "screen" the size the
// run was recorded at: a run recorded in a window replays the same on a screen of another size
// with the same shape. A file without "screen" holds positions in pixels, as they were read.
// Replaying feeds the events back at the same frames, and hands every network answer back after
// the same simulated latency, so the run logs and sends the same.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_source.h"
#include "platform/input/scripted_input_source.h"

namespace lt::app {

struct TimedPointerEvent {
    double time = 0;  // the engine's unscaled clock when the event was read
    PointerEvent event;
};

/// Simulated seconds from a request to its answer in runs that must repeat themselves.
inline constexpr double kNetworkLatencySeconds = 0.1;

struct RunRecording {
    std::uint32_t seed = 1;
    float timeStep = 1.0f / 60;
    std::optional<int> level;
    bool fresh = false;
    double startEpochSeconds = 0;
    double networkLatency = kNetworkLatencySeconds;  // simulated seconds
    std::uint64_t frames = 0;  // frames the run lasted
    Vector2Int screen{0, 0};   // what the positions are fractions of; zero: positions in pixels
    std::vector<TimedPointerEvent> events;
};

/// False with `error` when the file cannot be written.
bool WriteRecording(const RunRecording& recording, const std::filesystem::path& file, std::string& error);
/// Nullopt with `error` naming the file and the field that is wrong: every field must hold what
/// WriteRecording writes (a field it does not write is refused too).
std::optional<RunRecording> ReadRecording(const std::filesystem::path& file, std::string& error);

/// Passes another source's events on, keeping each with the time it was read and its position
/// as a fraction of the screen it was read on (`screen` says its size at the time).
class RecordingInputSource final : public InputSource {
public:
    RecordingInputSource(std::unique_ptr<InputSource> inner, std::vector<TimedPointerEvent>& into,
                         std::function<Vector2Int()> screen)
        : _inner(std::move(inner)), _into(into), _screen(std::move(screen)) {}
    void Poll(double now, std::vector<PointerEvent>& out) override;

private:
    std::unique_ptr<InputSource> _inner;
    std::vector<TimedPointerEvent>& _into;
    std::function<Vector2Int()> _screen;
};

/// A source that plays the recording's events back on a screen of the given size.
std::unique_ptr<ScriptedInputSource> ReplaySource(const RunRecording& recording, Vector2Int screen);

}  // namespace lt::app
