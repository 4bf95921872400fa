/*
 * Sends each line to standard error, when that is on, and then to the attached sinks in the order
 * they were added. Both entry points go through Write, and one shared state holds the sinks, the
 * next id and the switch.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace lt {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStandardError = true;
};

// Built on first use, so logging also works during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (state.toStandardError) {
        std::FILE* out = stderr;
        if (level == LogLevel::Error) std::fputs("error: ", out);
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    }
    // A sink may remove itself while being called, so walk a copy of the ids.
    for (size_t i = 0; i < state.sinks.size(); ++i) {
        int id = state.sinks[i].id;
        // The copy keeps the callable alive if it removes its own entry while running.
        LogSink sink = state.sinks[i].sink;
        sink(level, line);
        // After a self-removal the next sink has moved into slot i, so step back to avoid skipping
        // it. At i = 0 the unsigned index wraps, and ++i brings it back to 0.
        if (i < state.sinks.size() && state.sinks[i].id != id) --i;
    }
}

}  // namespace

void Log(std::string_view line) { Write(LogLevel::Info, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

int AddLogSink(LogSink sink) {
    LogState& state = State();
    state.sinks.push_back({state.nextId, std::move(sink)});
    return state.nextId++;
}

void RemoveLogSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void SetLogToStandardError(bool on) { State().toStandardError = on; }

}  // namespace lt
