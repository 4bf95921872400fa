#pragma once
// LiveInputSource: events fed by the window as they arrive (mouse = pointer 0, fingers by id),
// handed out at the next poll.

#include <vector>

#include "platform/input/input_source.h"

namespace lt {

class LiveInputSource final : public InputSource {
public:
    void FeedPointerDown(int pointerId, Vector2 position) { _queue.push_back({PointerPhase::Down, pointerId, position}); }
    void FeedPointerMove(int pointerId, Vector2 position) { _queue.push_back({PointerPhase::Move, pointerId, position}); }
    void FeedPointerUp(int pointerId, Vector2 position) { _queue.push_back({PointerPhase::Up, pointerId, position}); }

    void Poll(double now, std::vector<PointerEvent>& out) override;

private:
    std::vector<PointerEvent> _queue;
};

}  // namespace lt
