#pragma once
// LogRing: the last lines of the engine's log, kept from the moment it is made until it goes.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace lt {

class LogRing {
public:
    struct Line {
        LogLevel level = LogLevel::Info;
        std::string text;
    };

    /// Attaches to the log; keeps at most `capacity` lines (at least one).
    explicit LogRing(size_t capacity);
    ~LogRing();
    LogRing(const LogRing&) = delete;
    LogRing& operator=(const LogRing&) = delete;

    size_t size() const { return _count; }
    /// The kept lines, oldest first; 0 is the oldest.
    const Line& operator[](size_t index) const {
        return _lines[(_next + _lines.size() - _count + index) % _lines.size()];
    }

private:
    void Add(LogLevel level, std::string_view text);

    std::vector<Line> _lines;  // slots reused: a full ring allocates no more once its lines are long enough
    size_t _next = 0;          // the slot the next line goes to
    size_t _count = 0;
    int _sink = 0;
};

}  // namespace lt
