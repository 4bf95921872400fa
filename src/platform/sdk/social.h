#pragma once
// Social: the social service, local implementation.
//
// Init once with a completion and a hide handler; the completion arrives from a later Poll.
// ActivateApp counts only after init has completed (it is dropped with a log line before).
// NotifyGameShown is the entry point the app wires to window focus and application pause: the
// hide handler gets false when the game is hidden and true when it is shown again, from the next
// Poll, and only when the state changed.

#include <functional>

#include "platform/sdk/callback_queue.h"

namespace lt {

class EventJournal;
class ServiceClock;

class Social {
public:
    Social(EventJournal& journal, const ServiceClock& clock, double initLatencySeconds = 0)
        : _journal(journal), _clock(clock), _initLatency(initLatencySeconds) {}

    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame);
    bool IsInitialized() const { return _initialized; }
    void ActivateApp();
    void NotifyGameShown(bool shown);

    void Poll();

private:
    EventJournal& _journal;
    const ServiceClock& _clock;
    double _initLatency;
    bool _initStarted = false, _initialized = false, _shown = true;
    std::function<void(bool)> _onHideGame;
    sdk::CallbackQueue _queue;
};

}  // namespace lt
