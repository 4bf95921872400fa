#pragma once
// When a WebClient hands a finished request back.
//
// Real (the default): by the first Poll after the transfer ended, so the frame it lands on
// depends on the network and the machine. Simulated, for runs that must repeat themselves
// (headless, recorded, replayed): never before the given clock has reached the request's start
// plus a fixed latency, and as a time-out once it has reached the start plus the request's own
// timeout, so a server that never answers costs simulated time, not real time. An answer that has
// arrived by the latency lands on that frame, so for a server that answers at once (or never)
// the frame of every completion follows the simulated clock alone; one that ends in between
// lands on the first Poll after it ended. No Poll ever waits for the network.
//
// The timing is process-wide and applies to requests started after it is set; main thread only.

#include <functional>

namespace lt {

struct WebDeliveryTiming {
    std::function<double()> now;  // seconds on the simulated clock; empty: real delivery
    double latencySeconds = 0;
};

void SetWebDeliveryTiming(WebDeliveryTiming timing);
const WebDeliveryTiming& CurrentWebDeliveryTiming();

/// Sets a timing for its own lifetime, then restores real delivery.
class ScopedWebDeliveryTiming {
public:
    explicit ScopedWebDeliveryTiming(WebDeliveryTiming timing) { SetWebDeliveryTiming(std::move(timing)); }
    ~ScopedWebDeliveryTiming() { SetWebDeliveryTiming({}); }
    ScopedWebDeliveryTiming(const ScopedWebDeliveryTiming&) = delete;
    ScopedWebDeliveryTiming& operator=(const ScopedWebDeliveryTiming&) = delete;
};

}  // namespace lt
