#pragma once
// EventListener: fires its designer callback whenever its named event of a relay is raised, while
// it is enabled (and until StopListening; enabling it again subscribes it again).

#include <string>
#include <vector>

#include "segments/condition_output.h"
#include "segments/event_transfer_object.h"

namespace lifetrail {

class EventListener : public ConditionOutput {
    LT_REFLECT(EventListener);

public:
    /// Unsubscribes now.
    void StopListening();
    /// The relay's event names; one empty entry without a relay.
    std::vector<std::string> GetAllEventData() const;
    /// What it listens to, for content checks.
    const Ref<EventTransferObject>& Relay() const { return _eto; }
    const std::string& EventName() const { return _listenEvent; }

protected:
    void OnEnable() override;
    void OnDisable() override { StopListening(); }

private:
    void TaskOnEvent() { FireCallback(); }

    Ref<EventTransferObject> _eto;
    std::string _listenEvent;
};

}  // namespace lifetrail
