#pragma once
// Drives services in tests: the engine advances by fixed steps of simulated time, and a short real
// sleep between frames lets the loopback server answer. Never a check on how long anything took.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/engine.h"

namespace lt::test {

/// Steps the engine by `dt` and calls `poll` after each frame until `done` holds; false when it
/// still does not after 2000 frames.
inline bool StepUntil(Engine& engine, const std::function<void()>& poll, const std::function<bool()>& done,
                      float dt = 0.02f) {
    for (int i = 0; i < 2000; ++i) {
        engine.Step(dt);
        poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace lt::test
