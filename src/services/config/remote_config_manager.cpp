/*
 * Fills the remote settings through a chain of asynchronous calls, each callback starting the next
 * step, and forwards game events to the analytics service. Start enters the chain, and a failed
 * dependency check ends it with the fields untouched. Once a fetch has been answered, its status
 * decides whether the values are activated first, and ApplyActiveValues then copies them into the
 * fields. LevelOrderInForce chooses between the stored, remote and compiled-in order with the help
 * of ParseLevelOrder. The event methods use none of that state; they only build parameter lists.
 */
#include "services/config/remote_config_manager.h"

#include <charconv>
#include <ctime>
#include <map>

#include "platform/storage/stored_settings.h"
#include "services/outside_services.h"
#include "shell/scene_instance.h"

namespace lifetrail {
namespace {

// Drops the fraction of a second and formats in UTC, so 86400.9 gives "1970-01-02 00:00:00".
// gmtime_r fills the local struct instead of a shared static one, and the 19 characters plus
// terminator fit the buffer.
std::string UtcTimeText(double epochSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(epochSeconds);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// The level and segment events all take the order from here, so its key and its 64-bit type stay
// the same in each of them.
EventParameter OrderParameter(int order) { return {"orderNr", static_cast<std::int64_t>(order)}; }
}  // namespace

void RemoteConfigManager::Awake() {
    // Only the copy accepted as the game's instance becomes the level order source; a rejected
    // copy would otherwise offer its own scene-set order.
    if (SceneInstance<RemoteConfigManager>::Register(*this)) SceneInstance<LevelOrderSource>::Register(*this);
}

void RemoteConfigManager::Start() {
    if (!SceneInstance<RemoteConfigManager>::Is(*this) || isRemoteConfigInitialized) return;
    InitializeRemoteConfig();
}

void RemoteConfigManager::InitializeRemoteConfig() {
    // The answer may come after this object is gone, so the callback holds a Ref and tests it
    // before use. The later steps follow the same pattern.
    Ref<RemoteConfigManager> self(this);
    OutsideServices().remoteConfig.CheckDependencies([self](ConfigDependencyStatus status) {
        if (!self) return;
        self->dependencyStatus = static_cast<int>(status);
        if (status == ConfigDependencyStatus::Available) {
            self->SetDefaults();
        } else {
            // The chain stops here without a retry: no defaults are set, no fetch starts and the
            // fields keep their scene-set values.
            LogError("Could not resolve all remote config dependencies: " + std::to_string(self->dependencyStatus));
        }
    });
}

void RemoteConfigManager::SetDefaults() {
    // The conversions fix the type of each default: the order goes in as a string, not a char
    // pointer, and the start level as the 64-bit integer that GetInt64 reads back.
    const std::map<std::string, ConfigDefault> defaults{
        {kLevelOrderKey, std::string(kDefaultLevelOrder)},
        {kLevelOrderUpgradeableKey, false},
        {kInterstitialTimerKey, kDefaultInterstitialTimer},
        {kInterstitialStartLevelKey, static_cast<std::int64_t>(kDefaultInterstitialStartLevel)},
    };
    Ref<RemoteConfigManager> self(this);
    OutsideServices().remoteConfig.SetDefaults(defaults, [self] {
        if (!self) return;
        Log("RemoteConfig configured and ready!");
        // True means that the defaults are in place, not that a fetch succeeded. The fetch starts
        // only from here, so ApplyActiveValues has a default behind each key it reads.
        self->isRemoteConfigInitialized = true;
        self->FetchDataAsync();
    });
}

void RemoteConfigManager::FetchDataAsync() {
    Log("Fetching data...");
    Ref<RemoteConfigManager> self(this);
    OutsideServices().remoteConfig.Fetch(0, [self](FetchTaskOutcome outcome) {
        if (self) self->FetchComplete(outcome);
    });
}

void RemoteConfigManager::FetchComplete(FetchTaskOutcome outcome) {
    // The task outcome is only logged. What happens next depends on the service's own
    // lastFetchStatus below.
    switch (outcome) {
        case FetchTaskOutcome::Canceled: Log("Fetch canceled."); break;
        case FetchTaskOutcome::Faulted: Log("Fetch encountered an error."); break;
        case FetchTaskOutcome::Completed: Log("Fetch completed successfully!"); break;
    }
    RemoteConfig& config = OutsideServices().remoteConfig;
    const ConfigInfo& info = config.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            // The fetched values count only once active: reading them before the activation has
            // finished would settle the order on the defaults (for good, on a first launch).
            Ref<RemoteConfigManager> self(this);
            // The callback ignores the activation's bool, so the values are read whichever result
            // it reports.
            config.Activate([self](bool) {
                if (!self) return;
                Log("Remote data loaded and ready (last fetch time " +
                    UtcTimeText(OutsideServices().remoteConfig.Info().fetchTime) + ").");
                self->ApplyActiveValues();
            });
            // Leaves the method instead of the switch, because the call at the end would read the
            // values before the activation has finished.
            return;
        }
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Log("Fetch throttled until " + UtcTimeText(info.throttledEndTime));
            else
                Log("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            Log("Latest Fetch call still pending.");
            break;
    }
    // Failed and pending fetches still settle the fields. On a first launch with no network this
    // applies the compiled-in defaults, and LevelOrderInForce stores nothing.
    ApplyActiveValues();
}

void RemoteConfigManager::ApplyActiveValues() {
    RemoteConfig& config = OutsideServices().remoteConfig;
    const bool upgradeable = config.GetBool(kLevelOrderUpgradeableKey);
    const ConfigValue remoteOrder = config.GetValue(kLevelOrderKey);
    InterstitialTimer = static_cast<float>(config.GetDouble(kInterstitialTimerKey));
    InterstitialStartLevel = static_cast<int>(config.GetInt64(kInterstitialStartLevelKey));

    const std::string order = LevelOrderInForce(upgradeable, remoteOrder);
    Log("New Level Order: " + order);
    // The text is either the compiled-in default or one that has already parsed, so this cannot
    // leave the order empty.
    NewLevelOrder = ParseLevelOrder(order);
}

// With "2,1,3" stored and "3,2,1" sent by the remote source, the result is "2,1,3" while
// upgradeable is false. When it is true, "3,2,1" is returned and replaces the stored text.
std::string RemoteConfigManager::LevelOrderInForce(bool upgradeable, const ConfigValue& remoteOrder) {
    const bool hasStored = StoredSettings::GetInt(kHasLevelOrderFetchedKey) == 1;
    const std::string stored = hasStored ? StoredSettings::GetString(kNewLevelOrderKey) : std::string();
    // The stored text is parsed again rather than trusted on its flag, so a damaged one counts as
    // absent and can be replaced even when upgrades are not allowed.
    const bool storedValid = hasStored && !ParseLevelOrder(stored).empty();
    // The first order a device stores stays until the remote configuration allows an upgrade.
    if (storedValid && !upgradeable) return stored;

    const std::string fallback = storedValid ? stored : std::string(kDefaultLevelOrder);
    if (ParseLevelOrder(remoteOrder.text).empty()) {
        LogError("RemoteConfig: level order \"" + remoteOrder.text +
                 "\" rejected: every piece must be a positive whole number; keeping \"" + fallback + "\"");
        return fallback;
    }
    // Only an order the remote source sent is stored; a compiled-in default never is.
    if (remoteOrder.source == ConfigValueSource::Remote) {
        StoredSettings::SetInt(kHasLevelOrderFetchedKey, 1);
        StoredSettings::SetString(kNewLevelOrderKey, remoteOrder.text);
    }
    return remoteOrder.text;
}

// Walks the text piece by piece between commas. One bad piece rejects the whole text, so callers
// can take an empty result as invalid. Repeated ids are kept: "2,2" gives two entries.
std::vector<int> RemoteConfigManager::ParseLevelOrder(const std::string& text) {
    std::vector<int> order;
    std::size_t begin = 0;
    while (true) {
        // With no further comma, find returns npos and min turns it into the text's size, which
        // marks the last piece. For "2,1,3" the pieces span 0-1, 2-3 and 4-5, and the end at 5
        // finishes the loop.
        const std::size_t end = std::min(text.find(',', begin), text.size());
        const char* first = text.data() + begin;
        const char* last = text.data() + end;
        int level = 0;
        const auto [stop, error] = std::from_chars(first, last, level);
        // The empty-piece test must come first, since *first may not be read when there is no
        // character. It rejects "" and "1,,2"; the other tests reject "+2", "2x", " 2", "0", "-3"
        // and numbers too large for an int.
        if (first == last || *first == '+' || error != std::errc() || stop != last || level <= 0) return {};
        order.push_back(level);
        if (end == text.size()) return order;
        // After a trailing comma begin equals the text's size, so the next pass sees an empty
        // piece and rejects "1,2,".
        begin = end + 1;
    }
}

// ---- Event analytics ----

void RemoteConfigManager::SendEvent(const std::string& eventName) { OutsideServices().analytics.LogEvent(eventName); }

void RemoteConfigManager::SendEventWithFloatParam(const std::string& eventName, const std::string& parameterName,
                                                  float value) {
    OutsideServices().analytics.LogEvent(eventName, {{parameterName, static_cast<double>(value)}});
}

void RemoteConfigManager::LogLevelEvent(const char* eventName, int order, const std::string& level) {
    OutsideServices().analytics.LogEvent(eventName, {OrderParameter(order), {"levelID", level}});
}

void RemoteConfigManager::LogLevelSegmentEvent(const char* eventName, int order, const std::string& level,
                                               const std::string& segment) {
    OutsideServices().analytics.LogEvent(eventName,
                                         {OrderParameter(order), {"levelID", level}, {"segmentID", segment}});
}

void RemoteConfigManager::SendLevelStartEvent(int order, const std::string& level) {
    LogLevelEvent("level_start", order, level);
}

void RemoteConfigManager::SendLevelRestartEvent(int order, const std::string& level) {
    LogLevelEvent("level_restart", order, level);
}

void RemoteConfigManager::SendLevelCompletedEvent(int order, const std::string& level) {
    LogLevelEvent("level_completed", order, level);
}

void RemoteConfigManager::SendSegmentStartEvent(int order, const std::string& level, const std::string& segment) {
    LogLevelSegmentEvent("segment_start", order, level, segment);
}

void RemoteConfigManager::SendSegmentCompleteEvent(int order, const std::string& level, const std::string& segment) {
    LogLevelSegmentEvent("segment_complete", order, level, segment);
}

void RemoteConfigManager::SendSegmentLifeLostEvent(int order, const std::string& level, const std::string& segment) {
    LogLevelSegmentEvent("segment_lifeLost", order, level, segment);
}

void RemoteConfigManager::SendSegmentDurationEvent(int order, const std::string& level, const std::string& segment,
                                                   float duration, bool isCompleted) {
    // The completed flag is sent as the text "True" or "False", not as a number or a boolean.
    OutsideServices().analytics.LogEvent("segment_duration", {OrderParameter(order),
                                                              {"levelNr", level},
                                                              {"segmentID", segment},
                                                              {"duration", static_cast<double>(duration)},
                                                              {"completed", std::string(isCompleted ? "True" : "False")}});
}

void RemoteConfigManager::SendAdRevenueEvent(double revenue, const std::string& networkName,
                                             const std::string& adUnitIdentifier, const std::string& placement) {
    // The amount goes out under both "value" and "Revenue". The currency is fixed and nothing is
    // converted here, so callers must pass US dollars.
    OutsideServices().analytics.LogEvent("AdRevenue", {{"Currency", std::string("USD")},
                                                       {"value", revenue},
                                                       {"Revenue", revenue},
                                                       {"NetworkName", networkName},
                                                       {"UnitIdentifier", adUnitIdentifier},
                                                       {"Placement", placement}});
}

// Registers just the three fields that ApplyActiveValues overwrites; the dependency status and the
// initialized flag are left out.
LT_REGISTER_COMPONENT(RemoteConfigManager, Component) {
    field("NewLevelOrder", &RemoteConfigManager::NewLevelOrder);
    field("InterstitialTimer", &RemoteConfigManager::InterstitialTimer).unit("s")
        .doc("from \"interstitial_timer\", set at run time");
    field("InterstitialStartLevel", &RemoteConfigManager::InterstitialStartLevel)
        .doc("from \"interstitial_start_level\", set at run time");
}

}  // namespace lifetrail
