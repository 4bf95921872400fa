#pragma once
// When a WebClient hands a finished request back.
//
// Real (the default): by the first Poll after the transfer ended, so the frame it lands on
// depends on the network and the machine. Simulated, for runs that must repeat themselves
// (headless, recorded, replayed): by the first Poll at which the given clock has reached the
// request's start plus a fixed latency; a transfer still running then is waited for inside that
// Poll (up to its own timeout). The frame of every completion then follows the simulated clock
// alone, whatever the network took.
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
