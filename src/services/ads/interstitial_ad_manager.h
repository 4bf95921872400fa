#pragma once
// InterstitialAdManager: full-screen interstitials at segment starts (after an "AD IN " countdown)
// and on the end screen's buttons (at once). One is shown only when "interstitial_timer" seconds
// of game time have passed since the last one, counted only while the current level is at least
// "interstitial_start_level", and only when one is loaded. The caller's callback always runs:
// after the ad has closed, or at once when none is shown. While an ad shows the game is paused
// (time scale 0) and the current player cannot move.
//
// Also starts the ad mediation service for the whole game. Survives scene loads; a second copy
// destroys its own object.

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/ad_types.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class InterstitialAdManager : public Component {
    LT_REFLECT(InterstitialAdManager);

public:
    /// One for the whole game: it survives scene loads and a later copy destroys its own object.
    static constexpr InstanceRule kInstanceRule = InstanceRule::KeptForGame;

    // ---- Static events; InterstitialCounterPanel listens ----
    static inline Event<int> InterstitialStartsIn;  // seconds left in the countdown
    static inline Event<int> OnInterstitialReady;   // the countdown's length
    static inline Event<> OnInterstitialStart;
    static inline Event<> OnInterstitialFail;

    /// Asks for an interstitial; `callback` (may be empty) runs when it has closed or at once
    /// when none is shown. `waitBeforeShow` counts down first.
    void ShowInterstitial(std::function<void()> callback, bool waitBeforeShow);
    /// Restarts the interval (a rewarded ad has just paid out).
    void ResetTime();
    /// The close path: movement back, interval restarted, time running, callback run and cleared.
    void FinishInterstitial();

    float TimeSinceLastAd() const { return _timeSinceLastAd; }
    int RetryAttempt() const { return retryAttempt; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    Routine WaitAndShowInterstitial(bool waitBeforeShow);
    void LoadInterstitial();
    Routine LoadAfter(float seconds);
    /// The current segment's player, paused (or moving again); nothing outside a level.
    void SetCurrentPlayerPaused(bool paused);

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                              const AdInfo& adInfo);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

    float _adRenewalTime = 30;              // designer-set; replaced by "interstitial_timer"
    int _timeBeforeAdStart = 3;             // countdown seconds before an in-level ad
    int _minimumLevelForInterstitials = 1;  // designer-set; replaced by "interstitial_start_level"
    float _timeSinceLastAd = 0;
    std::function<void()> _callBack;
    std::string adUnitId;  // from the build settings
    int retryAttempt = 0;
};

}  // namespace lifetrail
