#pragma once
// Log: plain text lines, ordinary and error, to standard error and to attached sinks.

#include <functional>
#include <string_view>

namespace lt {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Writes an ordinary line.
void Log(std::string_view line);
/// Writes an error line.
void LogError(std::string_view line);

/// Attaches a sink that sees every line from now on; returns its id for RemoveLogSink.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
/// Standard error is on by default; tests and the headless runner may turn it off.
void SetLogToStandardError(bool on);

}  // namespace lt
