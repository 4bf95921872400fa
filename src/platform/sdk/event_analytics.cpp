/*
 * Passes named events to the journal, stamped with the service clock's time; nameless ones are
 * logged as errors even while collection is off.
 */
#include "platform/sdk/event_analytics.h"

#include "platform/core/log.h"
#include "platform/sdk/service_clock.h"

namespace lt {

void EventAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    if (name.empty()) {
        LogError("sdk: analytics: an event without a name was dropped");
        return;
    }
    if (_collecting) _journal.Record(_clock.Now(), "analytics", name, parameters);
}

}  // namespace lt
