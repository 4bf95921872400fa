// libFuzzer target: a recorded run's file, as `lifetrail play --replay FILE` reads it. Any bytes
// are either refused with a reason or taken as a recording that writes back and reads the same.
// A throw, a crash or a recording that changes on the way round is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_files.h"
#include "input_recording.h"

namespace {

bool Same(const lt::app::RunRecording& a, const lt::app::RunRecording& b) {
    if (a.seed != b.seed || a.timeStep != b.timeStep || a.level != b.level || a.fresh != b.fresh ||
        a.startEpochSeconds != b.startEpochSeconds || a.networkLatency != b.networkLatency || a.frames != b.frames ||
        a.events.size() != b.events.size())
        return false;
    for (size_t i = 0; i < a.events.size(); ++i) {
        const lt::PointerEvent &x = a.events[i].event, &y = b.events[i].event;
        if (a.events[i].time != b.events[i].time || x.phase != y.phase || x.pointerId != y.pointerId || x.position != y.position)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = lt::fuzz::ScratchFolder() / "run.json";
    const std::filesystem::path again = lt::fuzz::ScratchFolder() / "again.json";
    lt::fuzz::WriteInput(file, data, size);
    std::string error;
    const std::optional<lt::app::RunRecording> read = lt::app::ReadRecording(file, error);
    if (!read) {
        if (error.empty()) std::abort();  // refused without a reason
        return 0;
    }
    if (!lt::app::WriteRecording(*read, again, error)) std::abort();
    const std::optional<lt::app::RunRecording> reread = lt::app::ReadRecording(again, error);
    if (!reread || !Same(*read, *reread)) std::abort();
    return 0;
}
