#pragma once
// A recorded run: what makes a run repeat itself (the seed, the time step, the starting level,
// the services' clock, whether the data folder started empty) and every input event with the
// time it was read, as a JSON file:
//
//   { "seed": 1, "timeStep": 0.016666668, "level": 1, "fresh": true, "startEpochSeconds": 1.7e9,
//     "networkLatency": 0.1, "frames": 900,
//     "events": [ [0.5, "down", 0, 414.0, 300.0], [0.55, "up", 0, 414.0, 300.0] ] }
//
// Replaying feeds the events back at the same frames, and hands every network answer back after
// the same simulated latency, so the run logs and sends the same.

#include <cstdint>
#include <filesystem>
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
    std::vector<TimedPointerEvent> events;
};

/// False with `error` when the file cannot be written.
bool WriteRecording(const RunRecording& recording, const std::filesystem::path& file, std::string& error);
/// Nullopt with `error` naming the file and the field that is wrong: every field must hold what
/// WriteRecording writes (a field it does not write is refused too).
std::optional<RunRecording> ReadRecording(const std::filesystem::path& file, std::string& error);

/// Passes another source's events on, keeping each with the time it was read.
class RecordingInputSource final : public InputSource {
public:
    RecordingInputSource(std::unique_ptr<InputSource> inner, std::vector<TimedPointerEvent>& into)
        : _inner(std::move(inner)), _into(into) {}
    void Poll(double now, std::vector<PointerEvent>& out) override;

private:
    std::unique_ptr<InputSource> _inner;
    std::vector<TimedPointerEvent>& _into;
};

/// A source that plays the recording's events back.
std::unique_ptr<ScriptedInputSource> ReplaySource(const RunRecording& recording);

}  // namespace lt::app
