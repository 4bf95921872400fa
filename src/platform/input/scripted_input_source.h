#pragma once
// ScriptedInputSource: a timeline of pointer events in simulated time, for autoplay and tests.
// Events are kept in time order (equal times in the order they were added) and each is reported
// by the first poll whose time has reached it. Events may be added while playing, also in the
// past: they come out at the next poll.
//
//   script.Tap(1.0, {414, 300});                       // down at 1.0 s, up 0.05 s later
//   script.Drag(2.0, {400, 400}, {500, 400}, 0.5, 10); // down, 10 moves over 0.5 s, up

#include <cstddef>
#include <vector>

#include "platform/input/input_source.h"

namespace lt {

class ScriptedInputSource final : public InputSource {
public:
    void Down(double time, Vector2 position, int pointerId = 0) { Add(time, {PointerPhase::Down, pointerId, position}); }
    void Move(double time, Vector2 position, int pointerId = 0) { Add(time, {PointerPhase::Move, pointerId, position}); }
    void Up(double time, Vector2 position, int pointerId = 0) { Add(time, {PointerPhase::Up, pointerId, position}); }
    /// Down, then up at the same place `hold` seconds later.
    void Tap(double time, Vector2 position, double hold = 0.05, int pointerId = 0);
    /// Down at `from`, `moves` evenly spaced moves ending at `to` over `duration`, then up there.
    void Drag(double time, Vector2 from, Vector2 to, double duration, int moves, int pointerId = 0);
    /// Down at `from`, then moves to `to` over `duration`, without lifting (a held stick).
    void Press(double time, Vector2 from, Vector2 to, double duration, int moves, int pointerId = 0);

    void Poll(double now, std::vector<PointerEvent>& out) override;

    /// The time of the last poll, so that a player can script relative to it.
    double Now() const { return _now; }
    /// Whether every event has been reported.
    bool Done() const { return _next == _timeline.size(); }

private:
    struct Timed {
        double time;
        PointerEvent event;
    };
    void Add(double time, PointerEvent event);

    std::vector<Timed> _timeline;
    size_t _next = 0;  // the first event not reported yet
    double _now = 0;
};

}  // namespace lt
