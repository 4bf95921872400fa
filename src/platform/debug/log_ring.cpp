/*
 * Copies log lines into a fixed ring through a sink that captures this object, so the destructor
 * must detach it.
 */
#include "platform/debug/log_ring.h"

#include <algorithm>

namespace lt {

LogRing::LogRing(size_t capacity) : _lines(std::max<size_t>(capacity, 1)) {
    _sink = AddLogSink([this](LogLevel level, std::string_view text) { Add(level, text); });
}

LogRing::~LogRing() { RemoveLogSink(_sink); }

void LogRing::Add(LogLevel level, std::string_view text) {
    Line& line = _lines[_next];
    line.level = level;
    line.text.assign(text);
    // With 3 slots, slot 2 is followed by slot 0.
    _next = (_next + 1) % _lines.size();
    _count = std::min(_count + 1, _lines.size());
}

}  // namespace lt
