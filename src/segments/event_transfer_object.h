#pragma once
// The segment event relay: named, parameterless events on a segment object that designers raise
// (EventFirer) and listen to (EventListener) without code. Names match exactly (case-sensitive,
// untrimmed); with a repeated name only the first record is ever found.

#include <string>
#include <vector>

#include "shell/game.h"

namespace lifetrail {

/// One named event; EventAction lives at run time only and starts empty in every load.
struct EventData {
    std::string EventName;
    Event<> EventAction;

    EventData() = default;
    // Copies (loading, Instantiate) carry the name, never the subscribers.
    EventData(const EventData& other) : EventName(other.EventName) {}
    EventData& operator=(const EventData& other) {
        EventName = other.EventName;
        return *this;
    }
};

class EventTransferObject : public Component {
    LT_REFLECT(EventTransferObject);

public:
    std::vector<EventData> Data;

    /// The first record named eventName, or null.
    EventData* TryGetEventByName(const std::string& eventName);
    /// The names offered to designers, in list order.
    std::vector<std::string> GetAllEventData() const;
};

}  // namespace lifetrail
