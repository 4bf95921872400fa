#pragma once
// RemoteConfig: the remote configuration service, local implementation.
//
// Values come in three layers: defaults set by the game, fetched values (held back until
// activated) and active values. Getters read the active values, then the defaults, then Static
// (empty text). Every completion runs from Poll() on the main thread, never inside the call.
//
// Fetch asks the configured address (http(s)://, or file:// inside fileRoot for a bundled
// default) for a JSON object of key -> string, number or boolean, through the real WebClient.
// An answer within the cache expiry of the last successful fetch is served from it without a
// request. Too many requests within the throttle window fail as Throttled until the window lets
// one more through. Any bad answer (transfer error, HTTP error, not JSON, not an object, a value
// of another type, too large, too slow) is one log line, status Failure/Error, and the fetched and
// active values stay as they were.
//
// The active values (and the time they were fetched) are kept in the state file, written to a
// temporary file and renamed, so a new instance in the next launch starts with them.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/config_value.h"

namespace lt {

class WebClient;
class ServiceClock;
struct WebResponse;

/// The dependency check's answers the game sees; 0 is the only good one.
enum class ConfigDependencyStatus { Available = 0, UnavailableOther = 7 };

enum class LastFetchStatus { Success, Failure, Pending };
/// Invalid means "has not failed yet", not an error.
enum class FetchFailureReason { Invalid, Throttled, Error };
/// How a fetch task ended: Faulted when its status is Failure, Canceled when CancelFetch ended it.
enum class FetchTaskOutcome { Completed, Faulted, Canceled };

struct ConfigInfo {
    double fetchTime = 0;       // seconds since the epoch of the last successful fetch; 0: never
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double throttledEndTime = 0;  // seconds since the epoch; 0 when never throttled
};

struct RemoteConfigSettings {
    std::string address;                    // where Fetch asks; empty: every fetch fails (Error)
    std::filesystem::path fileRoot;         // folder a file:// address must lie in
    std::filesystem::path stateFile;        // the active values across launches
    bool available = true;                  // the dependency check's answer
    double minimumFetchIntervalSeconds = 12 * 3600;  // cache expiry when the game names none
    std::chrono::milliseconds fetchTimeout{30'000};
    std::size_t maxAnswerBytes = 256 * 1024;
    int throttleRequestLimit = 5;           // requests allowed per window
    double throttleWindowSeconds = 3600;
    double completionLatencySeconds = 0;    // delay before a local completion (defaults, activate)
};

class RemoteConfig {
public:
    RemoteConfig(RemoteConfigSettings settings, WebClient& web, const ServiceClock& clock);
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    void CheckDependencies(std::function<void(ConfigDependencyStatus)> done);
    /// Replaces every default.
    void SetDefaults(const std::map<std::string, ConfigDefault>& defaults, std::function<void()> done = {});
    /// cacheExpirySeconds 0 always asks the address.
    void Fetch(double cacheExpirySeconds, std::function<void(FetchTaskOutcome)> done = {});
    /// Fetch with the minimum fetch interval as the cache expiry.
    void Fetch(std::function<void(FetchTaskOutcome)> done = {});
    /// Ends the fetch in flight, as the real service does when the app goes to the background:
    /// its waiters get Canceled from the next Poll, the status stays Pending (the fetch never
    /// finished) and every value stays as it was. Nothing in flight: nothing happens.
    void CancelFetch();
    /// Makes the last fetched values active; true when they were not active yet.
    void Activate(std::function<void(bool activated)> done = {});

    ConfigValue GetValue(std::string_view key) const;
    bool GetBool(std::string_view key) const { return GetValue(key).BooleanValue(); }
    std::string GetString(std::string_view key) const { return GetValue(key).StringValue(); }
    double GetDouble(std::string_view key) const { return GetValue(key).DoubleValue(); }
    std::int64_t GetInt64(std::string_view key) const { return GetValue(key).LongValue(); }
    const ConfigInfo& Info() const { return _info; }

    /// Delivers due completions and fetch answers; the hub calls it once a frame.
    void Poll();

private:
    struct State;
    void StartRequest();
    void FinishFetch(LastFetchStatus status, FetchFailureReason reason);
    /// Hands every waiting callback `outcome` from the next Poll.
    void DeliverToWaiting(FetchTaskOutcome outcome);
    void HandleAnswer(const WebResponse& response);
    void SaveActive();
    void LoadActive();

    RemoteConfigSettings _settings;
    WebClient& _web;
    const ServiceClock& _clock;
    ConfigInfo _info;
    std::unique_ptr<State> _state;
};

}  // namespace lt
