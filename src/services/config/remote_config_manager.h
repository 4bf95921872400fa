#pragma once
// RemoteConfigManager: the remote configuration values (the level order and the interstitial
// settings) and every event-analytics call of the game. One object serves the whole game: it
// survives scene loads and a later copy destroys its own object.
//
// Once per launch: dependency check -> defaults -> fetch (cache expiry 0) -> activation -> the
// values are read, the level order is checked and the stored keys are written.
//   stored "hasLevelOrderFetched"  1 once a remote level order has been stored
//   stored "newLevelOrder"         that order, in the form of "config_level_order"
// The first order a device stores stays in force until "config_can_level_order_upgradeable" is
// true. Only an order that came from the remote source is ever stored.

#include <string>
#include <vector>

#include "platform/sdk/remote_config.h"
#include "shell/level_order_source.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class RemoteConfigManager : public Component, public LevelOrderSource {
    LT_REFLECT(RemoteConfigManager);

public:
    // ---- Remote keys and their compiled-in defaults ----
    static constexpr const char* kLevelOrderKey = "config_level_order";
    static constexpr const char* kLevelOrderUpgradeableKey = "config_can_level_order_upgradeable";
    static constexpr const char* kInterstitialTimerKey = "interstitial_timer";
    static constexpr const char* kInterstitialStartLevelKey = "interstitial_start_level";
    static constexpr const char* kDefaultLevelOrder = "1,2,3,11,4,5,6,12,7,8,13,9,10,14";
    static constexpr double kDefaultInterstitialTimer = 30;
    static constexpr int kDefaultInterstitialStartLevel = 1;

    // ---- Stored settings ----
    static constexpr const char* kHasLevelOrderFetchedKey = "hasLevelOrderFetched";
    static constexpr const char* kNewLevelOrderKey = "newLevelOrder";

    /// One for the whole game: it survives scene loads and a later copy destroys its own object.
    static constexpr InstanceRule kInstanceRule = InstanceRule::KeptForGame;

    int dependencyStatus = 7;  // the dependency check's answer; 0 is available
    bool isRemoteConfigInitialized = false;
    /// The level order in effect (level ids); the scene-set value until the first fetch is handled.
    std::vector<int> NewLevelOrder;
    const std::vector<int>& FetchedLevelOrder() const override { return NewLevelOrder; }
    /// Seconds between interstitials; the scene-set value until the first fetch is handled.
    float InterstitialTimer = static_cast<float>(kDefaultInterstitialTimer);
    /// First level number with interstitials; the scene-set value until the first fetch is handled.
    int InterstitialStartLevel = kDefaultInterstitialStartLevel;

    // ---- Event analytics: order is the stored current level, level the active scene's name,
    //      segment the segment's name ----
    void SendEvent(const std::string& eventName);
    void SendEventWithFloatParam(const std::string& eventName, const std::string& parameterName, float value);
    void SendLevelStartEvent(int order, const std::string& level);
    void SendLevelRestartEvent(int order, const std::string& level);
    void SendLevelCompletedEvent(int order, const std::string& level);
    void SendSegmentStartEvent(int order, const std::string& level, const std::string& segment);
    void SendSegmentCompleteEvent(int order, const std::string& level, const std::string& segment);
    void SendSegmentLifeLostEvent(int order, const std::string& level, const std::string& segment);
    void SendSegmentDurationEvent(int order, const std::string& level, const std::string& segment, float duration,
                                  bool isCompleted);
    void SendAdRevenueEvent(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                            const std::string& placement);

    /// The level ids of an order text ("2,1,3"); empty when a piece is not a positive decimal
    /// integer, so a bad text can never put a non-level into the order.
    static std::vector<int> ParseLevelOrder(const std::string& text);

protected:
    void Awake() override;
    void Start() override;

private:
    void InitializeRemoteConfig();
    void SetDefaults();
    void FetchDataAsync();
    void FetchComplete(FetchTaskOutcome outcome);
    /// Reads the values in force (just activated, or those of this launch after a failed fetch)
    /// into the fields and settles the level order.
    void ApplyActiveValues();
    /// The order text to put in force, or empty when it must stay as it is.
    std::string LevelOrderInForce(bool upgradeable, const ConfigValue& remoteOrder);
    void LogLevelSegmentEvent(const char* eventName, int order, const std::string& level, const std::string& segment);
    void LogLevelEvent(const char* eventName, int order, const std::string& level);
};

}  // namespace lifetrail
