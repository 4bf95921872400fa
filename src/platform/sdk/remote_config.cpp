/*
 * Fetches configuration values, holds them until they are activated, and answers lookups from the
 * active values and then the defaults. Fetch serves a recent result, refuses when throttled, or
 * starts the one web request that later calls join. These ways out meet in FinishFetch, which sets
 * the status and passes the waiting callbacks to the queue; CancelFetch hands them over directly.
 * Activate copies the fetched values to the active ones and saves them, and the constructor reads
 * them back.
 */
#include "platform/sdk/remote_config.h"

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/core/log.h"
#include "platform/net/web_client.h"
#include "platform/sdk/atomic_file.h"
#include "platform/sdk/callback_queue.h"
#include "platform/sdk/service_clock.h"

namespace lt {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::string, std::less<>>;

constexpr const char* kPrefix = "sdk: remote config: ";
constexpr size_t kKeyShownInLog = 64;

// Only logs. The values are kept because callers come here before changing any of them.
void Fail(const std::string& what) { LogError(kPrefix + what + "; keeping the previous values"); }

// Keys come from the answer and can be very long; a key of 70 bytes is logged as its first 64 and
// "...".
std::string Shown(const std::string& key) {
    return key.size() <= kKeyShownInLog ? key : key.substr(0, kKeyShownInLog) + "...";
}

/// The answer's values as text, or the reason it is refused.
std::string ParseAnswer(const std::string& body, Values& values) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded()) return "the answer is not JSON";
    if (!json.is_object()) return std::string("the answer is a JSON ") + json.type_name() + ", expected an object";
    // One null, array or nested object refuses the whole answer. The map may be partly filled by
    // then, so callers pass a scratch map. Accepted values become text: true gives "true", 3 gives
    // "3".
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_boolean()) values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number()) values[key] = value.dump();
        else return "the value of '" + Shown(key) + "' is " + value.type_name() + ", expected a string, number or boolean";
    }
    return {};
}

}  // namespace

struct RemoteConfig::State {
    Values defaults, fetched, active;
    bool hasFetched = false;      // fetched holds a successful answer (this launch or saved)
    bool fetchedIsActive = false;
    std::deque<double> requestTimes;  // requests inside the throttle window, oldest first
    // Doubles as the "fetch open" flag: nonzero makes later fetches join and gives CancelFetch
    // something to end.
    WebRequestId request = 0;
    std::vector<std::function<void(FetchTaskOutcome)>> waiting;
    sdk::CallbackQueue queue;
};

RemoteConfig::RemoteConfig(RemoteConfigSettings settings, WebClient& web, const ServiceClock& clock)
    : _settings(std::move(settings)), _web(web), _clock(clock), _state(std::make_unique<State>()) {
    LoadActive();
}

RemoteConfig::~RemoteConfig() {
    // The request's callback uses this object, so it must not outlive it.
    if (_state->request != 0) _web.Cancel(_state->request);
}

void RemoteConfig::CheckDependencies(std::function<void(ConfigDependencyStatus)> done) {
    auto status = _settings.available ? ConfigDependencyStatus::Available : ConfigDependencyStatus::UnavailableOther;
    _state->queue.Post(_clock.Now() + _settings.completionLatencySeconds, [done = std::move(done), status] {
        if (done) done(status);
    });
}

void RemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done) {
    // The new defaults can be read as soon as the call returns; only the completion waits for the
    // latency.
    _state->defaults.clear();
    for (const auto& [key, value] : defaults) _state->defaults[key] = ConfigText(value);
    _state->queue.Post(_clock.Now() + _settings.completionLatencySeconds, [done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfig::Fetch(std::function<void(FetchTaskOutcome)> done) {
    Fetch(_settings.minimumFetchIntervalSeconds, std::move(done));
}

void RemoteConfig::Fetch(double cacheExpirySeconds, std::function<void(FetchTaskOutcome)> done) {
    // Added before any check, so a cached, throttled or joined fetch also reaches this caller.
    if (done) _state->waiting.push_back(std::move(done));
    if (_state->request != 0) return;  // joins the request in flight
    const double now = _clock.Now();
    // With an expiry of 43200, a fetch 40000 seconds old is served without a request, and one
    // exactly 43200 old is asked for again. Values loaded from the state file count as fetched, so
    // this also works across launches.
    if (_state->hasFetched && cacheExpirySeconds > 0 && now - _info.fetchTime < cacheExpirySeconds) {
        FinishFetch(LastFetchStatus::Success, FetchFailureReason::Invalid);
        return;
    }
    // With a limit of 5 and a window of 3600, requests at 0, 10, 20, 30 and 40 block further ones
    // until 3600. Then the entry at 0 leaves and one more fits.
    while (!_state->requestTimes.empty() && now - _state->requestTimes.front() >= _settings.throttleWindowSeconds)
        _state->requestTimes.pop_front();
    if (static_cast<int>(_state->requestTimes.size()) >= _settings.throttleRequestLimit) {
        // The list can be empty here only when the limit is zero or less; front() would then be
        // undefined.
        _info.throttledEndTime = _state->requestTimes.empty() ? now + _settings.throttleWindowSeconds
                                                              : _state->requestTimes.front() + _settings.throttleWindowSeconds;
        Log(std::string(kPrefix) + "too many fetches; throttled for " +
            std::to_string(static_cast<long long>(_info.throttledEndTime - now)) + " s");
        FinishFetch(LastFetchStatus::Failure, FetchFailureReason::Throttled);
        return;
    }
    // Counts requests actually started, including ones that later fail or are canceled, but not
    // cached or throttled calls.
    _state->requestTimes.push_back(now);
    StartRequest();
}

void RemoteConfig::StartRequest() {
    _info.lastFetchStatus = LastFetchStatus::Pending;
    WebRequest request;
    request.url = _settings.address;
    request.timeout = _settings.fetchTimeout;
    request.maxBodyBytes = _settings.maxAnswerBytes;
    request.fileRoot = _settings.fileRoot;
    _state->request = _web.Get(request, [this](const WebResponse& response) {
        // Cleared first, or a later Fetch would join a request that has already ended.
        _state->request = 0;
        HandleAnswer(response);
    });
}

void RemoteConfig::HandleAnswer(const WebResponse& response) {
    auto failed = [this](const std::string& why) {
        Fail(why);
        FinishFetch(LastFetchStatus::Failure, FetchFailureReason::Error);
    };
    // Tested ahead of the transfer error, so the log names the missing address as the cause.
    if (_settings.address.empty()) return failed("no fetch address is configured");
    if (!response.error.empty()) return failed("fetch failed: " + response.error);
    if (!response.Succeeded()) return failed("fetch answered HTTP " + std::to_string(response.status));
    // Parsed into a local map, so an answer refused halfway leaves the fetched values whole.
    Values values;
    if (std::string why = ParseAnswer(response.body, values); !why.empty()) return failed(why);
    _state->fetched = std::move(values);
    _state->hasFetched = true;
    _state->fetchedIsActive = false;
    // Moves only on success, so a failed fetch doesn't lengthen the life of the cached values.
    _info.fetchTime = _clock.Now();
    FinishFetch(LastFetchStatus::Success, FetchFailureReason::Invalid);
}

void RemoteConfig::FinishFetch(LastFetchStatus status, FetchFailureReason reason) {
    _info.lastFetchStatus = status;
    _info.lastFetchFailureReason = reason;
    DeliverToWaiting(status == LastFetchStatus::Success ? FetchTaskOutcome::Completed : FetchTaskOutcome::Faulted);
}

void RemoteConfig::CancelFetch() {
    if (_state->request == 0) return;
    _web.Cancel(_state->request);
    _state->request = 0;
    // Bypasses FinishFetch, which would replace the Pending status.
    DeliverToWaiting(FetchTaskOutcome::Canceled);
}

void RemoteConfig::DeliverToWaiting(FetchTaskOutcome outcome) {
    // The list moves into the queue entry, so a callback that calls Fetch again adds to a new list
    // and not to the one being looped over.
    _state->queue.Post(_clock.Now(), [callbacks = std::move(_state->waiting), outcome] {
        for (const auto& callback : callbacks) callback(outcome);
    });
    // A moved-from vector has no guaranteed content; clearing it makes sure no callback is
    // delivered twice.
    _state->waiting.clear();
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
    _state->queue.Post(_clock.Now() + _settings.completionLatencySeconds, [this, done = std::move(done)] {
        // Decided when the entry runs, so a fetch that finishes after the call but before then is
        // included. A second Activate with no new fetch between reports false.
        bool activated = _state->hasFetched && !_state->fetchedIsActive;
        if (activated) {
            _state->active = _state->fetched;
            _state->fetchedIsActive = true;
            SaveActive();
        }
        if (done) done(activated);
    });
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    // A key found with empty text still counts as Remote and hides the default.
    if (auto it = _state->active.find(key); it != _state->active.end()) return {it->second, ConfigValueSource::Remote};
    if (auto it = _state->defaults.find(key); it != _state->defaults.end()) return {it->second, ConfigValueSource::Default};
    return {};
}

void RemoteConfig::Poll() { _state->queue.Run(_clock.Now()); }

void RemoteConfig::SaveActive() {
    if (_settings.stateFile.empty()) return;
    // The fetch time is saved with the values, so the next launch can tell how old they are.
    Json saved = {{"fetchTime", _info.fetchTime}, {"values", _state->active}};
    std::string failure = sdk::ReplaceFile(_settings.stateFile, saved.dump());
    if (!failure.empty()) LogError(kPrefix + failure + "; the active values last for this launch only");
}

void RemoteConfig::LoadActive() {
    if (_settings.stateFile.empty() || !std::filesystem::exists(_settings.stateFile)) return;
    std::ifstream in(_settings.stateFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json saved = Json::parse(text.str(), nullptr, false);
    Values values;
    // The object test must come first, since the lookups after it need an object. The values are
    // turned back into text so that ParseAnswer holds them to the same rules as a fetched answer.
    bool ok = saved.is_object() && saved.contains("fetchTime") && saved["fetchTime"].is_number() &&
              saved.contains("values") && ParseAnswer(saved["values"].dump(), values).empty();
    if (!ok) {
        LogError(kPrefix + _settings.stateFile.string() + ": not saved configuration values; starting from the defaults");
        return;
    }
    _state->active = values;
    _state->fetched = std::move(values);
    // Marked as already active, so Activate reports false in the new launch until a fetch brings
    // in an answer.
    _state->hasFetched = _state->fetchedIsActive = true;
    _info.fetchTime = saved["fetchTime"].get<double>();
}

}  // namespace lt
