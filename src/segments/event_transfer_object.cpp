/*
 * Finds and lists a relay's named events by walking its records in order.
 */
#include "segments/event_transfer_object.h"

namespace lifetrail {

// The pointer leads into the Data vector, so adding or removing records can invalidate it; use it
// at once.
EventData* EventTransferObject::TryGetEventByName(const std::string& eventName) {
    for (EventData& data : Data)
        if (data.EventName == eventName) return &data;
    return nullptr;
}

std::vector<std::string> EventTransferObject::GetAllEventData() const {
    std::vector<std::string> names;
    for (const EventData& data : Data) names.push_back(data.EventName);
    return names;
}

LT_REGISTER_RECORD(EventData) { field("EventName", &EventData::EventName); }

LT_REGISTER_COMPONENT(EventTransferObject, Component) { field("EventData", &EventTransferObject::Data); }

}  // namespace lifetrail
