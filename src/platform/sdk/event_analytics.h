#pragma once
// EventAnalytics: the event analytics service, local implementation. Every event is recorded in
// the journal the moment it is logged (nothing is held in memory to lose).

#include <string_view>
#include <vector>

#include "platform/sdk/event_journal.h"

namespace lt {

class ServiceClock;

class EventAnalytics {
public:
    EventAnalytics(EventJournal& journal, const ServiceClock& clock) : _journal(journal), _clock(clock) {}

    /// An event with its parameters in order. An empty name is refused with one log line.
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters = {});
    /// Off: events are dropped unrecorded (the player declined analytics). On by default.
    void SetCollectionEnabled(bool on) { _collecting = on; }
    bool collectionEnabled() const { return _collecting; }

private:
    bool _collecting = true;
    EventJournal& _journal;
    const ServiceClock& _clock;
};

}  // namespace lt
