/*
 * Hands over the queued events in arrival order, whatever the time, and empties the queue.
 */
#include "platform/input/live_input_source.h"

namespace lt {

void LiveInputSource::Poll(double /*now*/, std::vector<PointerEvent>& out) {
    out.insert(out.end(), _queue.begin(), _queue.end());
    _queue.clear();
}

}  // namespace lt
