/*
 * Raises a named relay event, either at once or from a routine that first waits out the delay.
 * Both ways end in Raise, where a name the relay doesn't hold raises nothing.
 */
#include "segments/event_firer.h"

namespace lifetrail {

void EventFirer::TriggerEvent() {
    if (_triggerDelay > 0)
        StartRoutine(WaitAndTrigger());
    else
        Raise();
}

Routine EventFirer::WaitAndTrigger() {
    co_await Seconds(_triggerDelay);
    Raise();
}

void EventFirer::Raise() {
    if (EventData* data = _eto->TryGetEventByName(_triggerEvent)) data->EventAction.Invoke();
}

// Without a relay the list holds one empty string, so a caller gets at least one entry to show.
std::vector<std::string> EventFirer::GetAllEventData() const {
    if (!_eto) return {std::string()};
    return _eto->GetAllEventData();
}

LT_REGISTER_COMPONENT(EventFirer, Component) {
    field("_eto", &EventFirer::_eto);
    field("_triggerEvent", &EventFirer::_triggerEvent);
    field("_triggerDelay", &EventFirer::_triggerDelay).range(0, 60).unit("s").doc("wait before the event is raised");
    method("TriggerEvent", &EventFirer::TriggerEvent);
}

}  // namespace lifetrail
