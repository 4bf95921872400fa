/*
 * Ties a designer callback to a named relay event by adding and removing one handler, looked up
 * under _listenEvent both times, so that name must not change in between.
 */
#include "segments/event_listener.h"

namespace lifetrail {

void EventListener::OnEnable() {
    // A name the relay lacks leaves the listener unsubscribed, without an error.
    if (EventData* data = _eto->TryGetEventByName(_listenEvent)) data->EventAction.Add(this, &EventListener::TaskOnEvent);
}

void EventListener::StopListening() {
    // The relay may go first when a whole segment is destroyed.
    EventTransferObject* eto = _eto.Get();
    if (!eto) return;
    if (EventData* data = eto->TryGetEventByName(_listenEvent)) data->EventAction.Remove(this, &EventListener::TaskOnEvent);
}

std::vector<std::string> EventListener::GetAllEventData() const {
    if (!_eto) return {std::string()};
    return _eto->GetAllEventData();
}

LT_REGISTER_COMPONENT(EventListener, ConditionOutput) {
    field("_eto", &EventListener::_eto);
    field("_listenEvent", &EventListener::_listenEvent);
    method("StopListening", &EventListener::StopListening);
}

}  // namespace lifetrail
