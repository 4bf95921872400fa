#pragma once
// Records the log lines written while it lives, for tests that check what was logged.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace lt::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    const std::vector<std::string>& Errors() const { return _errors; }
    /// Lines (ordinary and error) that contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    int _sink;
    std::vector<std::string> _lines;   // every line, errors included, in order
    std::vector<std::string> _errors;  // error lines only
};

}  // namespace lt::test
