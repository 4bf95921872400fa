/*
 * Gates calls to the attribution service and writes the accepted ones to the event journal. Start
 * has to come first: it sets the flag that Accepting checks for TrackEvent and TrackAdRevenue, and
 * only the first Start counts. The collection switch is a second gate, read at each call, so it
 * can change at any time.
 */
#include "platform/sdk/attribution.h"

#include "platform/core/log.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/service_clock.h"

namespace lt {
namespace {
constexpr const char* kService = "attribution";
}

void Attribution::Start(const AttributionStart& start) {
    if (_started) {
        Log("sdk: attribution: already started; the second start is ignored");
        return;
    }
    // Set before the collection check, so a start made with collection off still counts: nothing
    // is recorded for it, but events are accepted once collection is on.
    _started = true;
    if (!_collecting) return;
    const bool production = start.environment == AttributionEnvironment::Production;
    _journal.Record(_clock.Now(), kService, "start",
                    {{"appToken", start.appToken},
                     {"environment", std::string(production ? "production" : "sandbox")},
                     {"appSecretGiven", start.secret.id != 0},
                     {"sendInBackground", start.sendInBackground}});
}

bool Attribution::Accepting(std::string_view what) const {
    // Only the missing start is logged; with collection off the call is dropped silently.
    if (!_started) Log("sdk: attribution: not started; " + std::string(what) + " dropped");
    return _started && _collecting;
}

void Attribution::TrackEvent(std::string_view eventToken) {
    if (!Accepting("event")) return;
    _journal.Record(_clock.Now(), kService, "event", {{"token", std::string(eventToken)}});
}

void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
    if (!Accepting("ad revenue")) return;
    _journal.Record(_clock.Now(), kService, "ad_revenue",
                    {{"source", revenue.source},
                     {"amount", revenue.amount},
                     {"currency", revenue.currency},
                     {"network", revenue.network},
                     {"adUnit", revenue.adUnit},
                     {"placement", revenue.placement}});
}

}  // namespace lt
