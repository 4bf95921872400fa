#pragma once
// EventFirer: raises one named event of a relay when a designer callback calls TriggerEvent,
// after _triggerDelay seconds when it is above 0. The name is looked up when the event is raised;
// a delayed raise runs on the firer and is lost if its object is switched off first.

#include <string>
#include <vector>

#include "segments/event_transfer_object.h"
#include "shell/game.h"

namespace lifetrail {

class EventFirer : public Component {
    LT_REFLECT(EventFirer);

public:
    void TriggerEvent();
    /// The relay's event names; one empty entry without a relay.
    std::vector<std::string> GetAllEventData() const;
    /// What it raises, for content checks.
    const Ref<EventTransferObject>& Relay() const { return _eto; }
    const std::string& EventName() const { return _triggerEvent; }

private:
    Routine WaitAndTrigger();
    void Raise();

    Ref<EventTransferObject> _eto;
    std::string _triggerEvent;
    float _triggerDelay = 0;
};

}  // namespace lifetrail
