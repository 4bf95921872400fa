/*
 * Fixes the epoch offset once at construction; later readings only add engine time.
 */
#include "platform/sdk/service_clock.h"

#include <chrono>

#include "platform/core/time.h"

namespace lt {

ServiceClock::ServiceClock(double startEpochSeconds) : _start(startEpochSeconds) {
    if (_start < 0) {
        auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        // Taking off the elapsed time makes Now() start at the wall clock: 1000 with 5 elapsed
        // stores 995.
        _start = std::chrono::duration<double>(sinceEpoch).count() - Elapsed();
    }
}

double ServiceClock::Now() const { return _start + Elapsed(); }

double ServiceClock::Elapsed() { return Time::realtimeSinceStartup(); }

}  // namespace lt
