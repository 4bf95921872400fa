/*
 * Starts the ad service and delivers its delayed callbacks. Initialize settles the outcome at once
 * but posts the answer to the queue in the shared context, and Poll runs what is due by the
 * service clock. Without regular Poll calls no answer arrives.
 */
#include "platform/sdk/ad_mediation.h"

#include "platform/core/log.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/service_clock.h"

namespace lt {

namespace sdk {
const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
    }
    // Reached only by a value outside the enum.
    return "?";
}
}  // namespace sdk

AdMediation::AdMediation(TestAdsSettings settings, EventJournal& journal, const ServiceClock& clock)
    : _context(std::move(settings), clock, journal) {}

void AdMediation::Initialize(const std::string& sdkKey, std::function<void(bool)> done) {
    const bool ok = !sdkKey.empty();
    if (!ok) LogError("sdk: ads: Initialize: the SDK key is empty; ads stay off");
    else if (!_context.initialized) _context.journal.Record(_context.clock.Now(), "ads", "initialize", {{"network", _context.settings.networkName}});
    // One success lasts: a later call with an empty key reports false to its own callback but
    // leaves the service initialised.
    _context.initialized = _context.initialized || ok;
    _context.queue.Post(_context.clock.Now(), [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void AdMediation::Poll() { _context.queue.Run(_context.clock.Now()); }

}  // namespace lt
