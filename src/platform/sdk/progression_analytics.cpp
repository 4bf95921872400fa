/*
 * Checks progression and design events and writes the accepted ones to the journal under one
 * service name. Each passes the initialised and collecting test, then the rules, and is recorded
 * before the call returns. Only the tracking answer goes through the queue and waits for Poll.
 */
#include "platform/sdk/progression_analytics.h"

#include "platform/core/log.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/progression_rules.h"
#include "platform/sdk/service_clock.h"

namespace lt {
namespace {
constexpr const char* kService = "progression";
}

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Without a default
    // case, compilers can warn when a new enumerator is left out.
    return "?";
}

const char* ToString(TrackingAuthorization outcome) {
    switch (outcome) {
        case TrackingAuthorization::NotDetermined: return "NotDetermined";
        case TrackingAuthorization::Restricted: return "Restricted";
        case TrackingAuthorization::Denied: return "Denied";
        case TrackingAuthorization::Authorized: return "Authorized";
    }
    return "?";
}

void ProgressionAnalytics::ConfigureBuild(std::string build) { _build = std::move(build); }

void ProgressionAnalytics::Initialize() {
    if (_initialized) return;
    // Set even while collection is off, so events are accepted if it is turned on later; the
    // initialize line is not written then.
    _initialized = true;
    if (_collecting) _journal.Record(_clock.Now(), kService, "initialize", {{"build", _build}});
}

bool ProgressionAnalytics::Accepting(std::string_view what) {
    // Only the missing initialisation is logged; events dropped because collection is off leave no
    // line.
    if (!_initialized) Log("sdk: progression: not initialised; " + std::string(what) + " dropped");
    return _initialized && _collecting;
}

void ProgressionAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                               std::string_view part3, std::optional<int> score) {
    if (!Accepting("progression event")) return;
    if (std::string problem = ProgressionPartsProblem(part1, part2, part3); !problem.empty()) {
        Log("sdk: progression: progression event dropped: " + problem);
        return;
    }
    // Complete with "world1", "level3" and score 1200 gives status, part1, part2, score and build,
    // with no part3. The status is made a std::string because older standard libraries could turn
    // a const char* into the bool alternative of EventValue.
    std::vector<EventParameter> parameters = {{"status", std::string(ToString(status))}, {"part1", std::string(part1)}};
    if (!part2.empty()) parameters.push_back({"part2", std::string(part2)});
    if (!part3.empty()) parameters.push_back({"part3", std::string(part3)});
    // Tests whether a score was given, not its value, so a score of 0 is recorded.
    if (score) parameters.push_back({"score", std::int64_t{*score}});
    parameters.push_back({"build", _build});
    _journal.Record(_clock.Now(), kService, "progression", parameters);
}

void ProgressionAnalytics::AddDesignEvent(std::string_view eventId, std::optional<double> value) {
    if (!Accepting("design event")) return;
    if (std::string problem = DesignEventIdProblem(eventId); !problem.empty()) {
        Log("sdk: progression: design event dropped: " + problem);
        return;
    }
    std::vector<EventParameter> parameters = {{"eventId", std::string(eventId)}};
    if (value) parameters.push_back({"value", *value});
    parameters.push_back({"build", _build});
    _journal.Record(_clock.Now(), kService, "design", parameters);
}

void ProgressionAnalytics::RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) {
    // Needs no Initialize. The collecting flag is read when the entry runs, and with collection
    // off the caller still gets the outcome; only the journal line is left out.
    _queue.Post(_clock.Now(), [this, done = std::move(done)] {
        if (_collecting) _journal.Record(_clock.Now(), kService, "tracking_authorization", {{"outcome", std::string(ToString(_trackingOutcome))}});
        if (done) done(_trackingOutcome);
    });
}

void ProgressionAnalytics::Poll() { _queue.Run(_clock.Now()); }

}  // namespace lt
