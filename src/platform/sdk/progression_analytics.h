#pragma once
// ProgressionAnalytics: the progression analytics service, local implementation.
//
// Events count only after Initialize; before it, and when the rules (progression_rules.h) refuse
// them, they are dropped with one log line, as the real service does. Accepted events are
// recorded in the journal at once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/callback_queue.h"

namespace lt {

class EventJournal;
class ServiceClock;

enum class ProgressionStatus { Start, Complete, Fail };
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

class ProgressionAnalytics {
public:
    /// `trackingOutcome` is what the device's tracking prompt answers when asked.
    ProgressionAnalytics(EventJournal& journal, const ServiceClock& clock,
                         TrackingAuthorization trackingOutcome = TrackingAuthorization::NotDetermined)
        : _journal(journal), _clock(clock), _trackingOutcome(trackingOutcome) {}

    /// The build string sent with every event; set before Initialize.
    void ConfigureBuild(std::string build);
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    void AddProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2 = {},
                             std::string_view part3 = {}, std::optional<int> score = {});
    void AddDesignEvent(std::string_view eventId, std::optional<double> value = {});
    /// Asks for tracking authorisation; the outcome arrives from a later Poll.
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> done);

    void Poll();
    /// Off: nothing is recorded, the initialisation included (the player declined analytics).
    /// On by default.
    void SetCollectionEnabled(bool on) { _collecting = on; }

private:
    bool _collecting = true;
    bool Accepting(std::string_view what);

    EventJournal& _journal;
    const ServiceClock& _clock;
    TrackingAuthorization _trackingOutcome;
    std::string _build;
    bool _initialized = false;
    sdk::CallbackQueue _queue;
};

const char* ToString(ProgressionStatus status);
const char* ToString(TrackingAuthorization outcome);

}  // namespace lt
