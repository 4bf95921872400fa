/*
 * Turns the game's calls into journal entries and queued callbacks, which Poll runs against the
 * service clock.
 */
#include "platform/sdk/social.h"

#include "platform/core/log.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/service_clock.h"

namespace lt {

void Social::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    if (_initStarted) {
        LogError("sdk: social: Init called again; ignored (it may be called once)");
        return;
    }
    // Set at the call, not at completion, so a second Init is refused while the first is pending.
    _initStarted = true;
    _onHideGame = std::move(onHideGame);
    _queue.Post(_clock.Now() + _initLatency, [this, done = std::move(onInitComplete)] {
        _initialized = true;
        _journal.Record(_clock.Now(), "social", "init");
        if (done) done();
    });
}

void Social::ActivateApp() {
    if (!_initialized) {
        Log("sdk: social: ActivateApp before init completed; dropped");
        return;
    }
    _journal.Record(_clock.Now(), "social", "activate_app");
}

void Social::NotifyGameShown(bool shown) {
    // _shown starts true, so a first call with true queues nothing.
    if (shown == _shown) return;
    _shown = shown;
    _queue.Post(_clock.Now(), [this, shown] {
        // The handler is looked up when the entry runs, not when it is queued.
        if (_onHideGame) _onHideGame(shown);
    });
}

void Social::Poll() { _queue.Run(_clock.Now()); }

}  // namespace lt
