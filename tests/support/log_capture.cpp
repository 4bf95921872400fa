/*
 * Copies logged lines into memory through a sink, with standard error logging off meanwhile.
 */
#include "support/log_capture.h"

namespace lt::test {

LogCapture::LogCapture() {
    SetLogToStandardError(false);
    _sink = AddLogSink([this](LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == LogLevel::Error) _errors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink captures this, so it goes before the vectors do.
    RemoveLogSink(_sink);
    SetLogToStandardError(true);
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    // A line repeating the text still counts once.
    for (const auto& line : _lines) n += line.find(text) != std::string::npos;
    return n;
}

void LogCapture::Clear() {
    _lines.clear();
    _errors.clear();
}

}  // namespace lt::test
