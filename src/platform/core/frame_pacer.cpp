/*
 * Holds calls to a steady beat by sleeping off whatever is left of the current frame interval,
 * then reports the measured gap. The start of the last frame is the only state carried over.
 */
#include "platform/core/frame_pacer.h"

#include <chrono>
#include <thread>

namespace lt {

FramePacer::FramePacer()
    : FramePacer(
          [] {
              using namespace std::chrono;
              return duration<double>(steady_clock::now().time_since_epoch()).count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FramePacer::FramePacer(Clock clock, Sleep sleep) : _clock(std::move(clock)), _sleep(std::move(sleep)) {}

float FramePacer::WaitForNextFrame(int targetFrameRate) {
    const double interval = 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
    double now = _clock();
    // A negative value marks that no frame has begun yet.
    if (_previous < 0) {
        _previous = now;
        return 0.0f;
    }
    const double due = _previous + interval;
    if (now < due) {
        _sleep(due - now);
        // Read again because a sleep can overrun; the extra time then counts in the result.
        now = _clock();
    }
    const double elapsed = now - _previous;
    _previous = now;
    return static_cast<float>(elapsed);
}

}  // namespace lt
