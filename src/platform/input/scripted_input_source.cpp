/*
 * Plays a sorted list of timed events with a cursor, _next: Add inserts at or after it, and Poll
 * moves it past what has come due. Tap, Press and Drag only expand into such events.
 */
#include "platform/input/scripted_input_source.h"

#include <algorithm>
#include <iterator>

namespace lt {

void ScriptedInputSource::Add(double time, PointerEvent event) {
    // Reported events stay put; a late event goes among the pending ones, still in time order.
    auto at = std::upper_bound(_timeline.begin() + static_cast<std::ptrdiff_t>(_next), _timeline.end(), time,
                               [](double t, const Timed& e) { return t < e.time; });
    _timeline.insert(at, {time, event});
}

void ScriptedInputSource::Tap(double time, Vector2 position, double hold, int pointerId) {
    Down(time, position, pointerId);
    Up(time + hold, position, pointerId);
}

void ScriptedInputSource::Press(double time, Vector2 from, Vector2 to, double duration, int moves, int pointerId) {
    Down(time, from, pointerId);
    // For 10 moves over 0.5 s from x 400 to 500, the first comes 0.05 s in at 410 and the last
    // lands on 500. With zero moves the loop, and its division, is skipped.
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        Move(time + duration * t, from + (to - from) * t, pointerId);
    }
}

void ScriptedInputSource::Drag(double time, Vector2 from, Vector2 to, double duration, int moves, int pointerId) {
    Press(time, from, to, duration, moves, pointerId);
    // Shares its time with the last move but is added later, so it is reported after it.
    Up(time + duration, to, pointerId);
}

void ScriptedInputSource::Poll(double now, std::vector<PointerEvent>& out) {
    _now = now;
    while (_next < _timeline.size() && _timeline[_next].time <= now) out.push_back(_timeline[_next++].event);
}

}  // namespace lt
