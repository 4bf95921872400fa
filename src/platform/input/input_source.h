#pragma once
// InputSource: where pointer events come from. The live source is fed by the window; the scripted
// source plays a timeline in simulated time. Input reads the current source once per frame.

#include <vector>

#include "platform/input/pointer_event.h"

namespace lt {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends, in order, the events that happened up to `now` (unscaled seconds of the engine
    /// clock) and were not reported yet.
    virtual void Poll(double now, std::vector<PointerEvent>& out) = 0;
};

}  // namespace lt
