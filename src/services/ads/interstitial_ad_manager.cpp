/*
 * Loads full-screen ads, decides whether a request may show one, and holds the game while it is
 * open. An accepted request stores its callback and starts a routine that counts down if asked,
 * pauses and shows the ad; the hidden or display-failed event then leads to FinishInterstitial,
 * which undoes the pause and runs the callback. Both events also request the next ad. A refused
 * request runs its callback straight away. _timeSinceLastAd links the parts: Update raises it, and
 * showing, finishing and ResetTime set it to zero.
 */
#include "services/ads/interstitial_ad_manager.h"

#include "services/ads/ad_retry.h"
#include "services/ads/ad_revenue.h"
#include "services/config/remote_config_manager.h"
#include "services/game_pause.h"
#include "services/outside_services.h"
#include "shell/scene_instance.h"
#include "services/ads/ad_requests.h"
#include "shell/preference_manager.h"

namespace lifetrail {
namespace {

// The four events are static and belong to no instance, so destroying the component does not empty
// them; this registered reset clears their listeners.
[[maybe_unused]] const bool kEventsReset = RegisterStaticReset([] {
    InterstitialAdManager::InterstitialStartsIn.Clear();
    InterstitialAdManager::OnInterstitialReady.Clear();
    InterstitialAdManager::OnInterstitialStart.Clear();
    InterstitialAdManager::OnInterstitialFail.Clear();
});
}  // namespace

void InterstitialAdManager::Awake() {
    if (!SceneInstance<InterstitialAdManager>::Register(*this)) return;
    adUnitId = CurrentBuildSettings().interstitialAdUnitId;
    // Done in Awake because this object's first Load follows in Start.
    OutsideServices().ads.Initialize(CurrentBuildSettings().adSdkKey);
}

void InterstitialAdManager::Start() {
    if (!SceneInstance<InterstitialAdManager>::Is(*this)) return;
    // Once: later fetches do not reach this object.
    if (RemoteConfigManager* config = SceneInstance<RemoteConfigManager>::Find()) {
        _adRenewalTime = config->InterstitialTimer;
        _minimumLevelForInterstitials = config->InterstitialStartLevel;
    }
    FullScreenAds& ads = OutsideServices().ads.interstitial;
    _subscriptions.push_back(ads.OnAdLoadedEvent.Connect(this, &InterstitialAdManager::OnInterstitialLoadedEvent));
    _subscriptions.push_back(ads.OnAdLoadFailedEvent.Connect(this, &InterstitialAdManager::OnInterstitialLoadFailedEvent));
    _subscriptions.push_back(ads.OnAdDisplayedEvent.Connect(this, &InterstitialAdManager::OnInterstitialDisplayedEvent));
    _subscriptions.push_back(ads.OnAdDisplayFailedEvent.Connect(this, &InterstitialAdManager::OnInterstitialAdFailedToDisplayEvent));
    _subscriptions.push_back(ads.OnAdClickedEvent.Connect(this, &InterstitialAdManager::OnInterstitialClickedEvent));
    _subscriptions.push_back(ads.OnAdHiddenEvent.Connect(this, &InterstitialAdManager::OnInterstitialHiddenEvent));
    _subscriptions.push_back(ads.OnAdRevenuePaidEvent.Connect(this, &InterstitialAdManager::OnAdRevenuePaidEvent));
    LoadInterstitial();
}

void InterstitialAdManager::Update() {
    // Game time: nothing accumulates while an ad (or anything else) holds the time scale at 0.
    if (PreferenceManager::CurrentLevel() >= _minimumLevelForInterstitials) _timeSinceLastAd += Time::deltaTime();
}

// With the default interval of 30 s, a request at 29 s raises OnInterstitialFail and runs the
// callback before returning; at 30 s it goes ahead if the level is high enough and an ad is ready.
void InterstitialAdManager::ShowInterstitial(std::function<void()> callback, bool waitBeforeShow) {
    // The callback is held only for an ad that will show: one held for a refused request would
    // run a second time when a later ad closes.
    if (_timeSinceLastAd >= _adRenewalTime && PreferenceManager::CurrentLevel() >= _minimumLevelForInterstitials &&
        OutsideServices().ads.interstitial.IsReady(adUnitId)) {
        _callBack = std::move(callback);
        // Raised whether or not a countdown follows, so listeners must also cope with
        // OnInterstitialStart coming without any number in between.
        OnInterstitialReady.Invoke(_timeBeforeAdStart);
        StartRoutine(WaitAndShowInterstitial(waitBeforeShow));
        return;
    }
    OnInterstitialFail.Invoke();
    if (callback) callback();
}

Routine InterstitialAdManager::WaitAndShowInterstitial(bool waitBeforeShow) {
    // Zeroed when the countdown begins, not when the ad opens: a second request during the
    // countdown then fails the interval test and cannot replace _callBack. This needs an interval
    // longer than the countdown, as with the defaults of 30 s and 3 s.
    _timeSinceLastAd = 0;
    if (waitBeforeShow) {
        // A length of 3 sends 3, 2 and 1, each followed by a one-second wait; 0 is not sent, and a
        // length of 0 skips the loop.
        for (int secondsLeft = _timeBeforeAdStart; secondsLeft > 0; --secondsLeft) {
            InterstitialStartsIn.Invoke(secondsLeft);
            co_await Seconds(1);
        }
    }
    // The player and the game are held before Show, and FinishInterstitial is the counterpart that
    // frees both. A hold added here needs its release there.
    SetCurrentPlayerPaused(true);
    OnInterstitialStart.Invoke();
    GamePause::Hold(PauseReason::Interstitial);
    OutsideServices().attribution.TrackEvent(CurrentBuildSettings().interstitialEventToken);
    OutsideServices().ads.interstitial.Show(adUnitId);
}

void InterstitialAdManager::FinishInterstitial() {
    SetCurrentPlayerPaused(false);
    _timeSinceLastAd = 0;
    GamePause::Release(PauseReason::Interstitial);
    // Moved out and cleared before the call, so a callback that stores a new one does not have it
    // wiped afterwards, and a repeated finish finds nothing to run twice. The explicit nullptr
    // matters because a moved-from std::function has an unspecified value.
    std::function<void()> callback = std::move(_callBack);
    _callBack = nullptr;
    if (callback) callback();
}

void InterstitialAdManager::ResetTime() { _timeSinceLastAd = 0; }

void InterstitialAdManager::LoadInterstitial() { OutsideServices().ads.interstitial.Load(adUnitId); }

Routine InterstitialAdManager::LoadAfter(float seconds) {
    co_await Seconds(seconds);
    LoadInterstitial();
}

void InterstitialAdManager::SetCurrentPlayerPaused(bool paused) {
    // The map scene has no gameplay to pause.
    GameplayPause* gameplay = SceneInstance<GameplayPause>::Find();
    if (!gameplay) return;
    if (paused)
        gameplay->PauseGameplay();
    else
        gameplay->ResumeGameplay();
}

void InterstitialAdManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }

// The count goes up before the delay is computed, so the first failure waits 2 s, the second 4 s,
// and the sixth and later ones 64 s. A successful load sets it back to 0.
void InterstitialAdManager::OnInterstitialLoadFailedEvent(const std::string&, const AdErrorInfo&) {
    ++retryAttempt;
    StartRoutine(LoadAfter(AdRetryDelaySeconds(retryAttempt)));
}

void InterstitialAdManager::OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {}

// Ends the request just as a closed ad does; otherwise the pause would stay held and the caller's
// callback would not run.
void InterstitialAdManager::OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdErrorInfo&,
                                                                 const AdInfo&) {
    FinishInterstitial();
    LoadInterstitial();
}

void InterstitialAdManager::OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}

void InterstitialAdManager::OnInterstitialHiddenEvent(const std::string&, const AdInfo&) {
    FinishInterstitial();
    LoadInterstitial();
}

void InterstitialAdManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) { ReportAdRevenue(adInfo); }

LT_REGISTER_COMPONENT(InterstitialAdManager, Component) {
    field("_adRenewalTime", &InterstitialAdManager::_adRenewalTime).range(0, 3600).unit("s")
        .doc("least time between two ads; the remote \"interstitial_timer\" replaces it");
    field("_timeBeforeAdStart", &InterstitialAdManager::_timeBeforeAdStart).range(0, 60).unit("s")
        .doc("countdown before an in-level ad");
    field("_minimumLevelForInterstitials", &InterstitialAdManager::_minimumLevelForInterstitials).range(1, 999)
        .doc("first level with ads; the remote \"interstitial_start_level\" replaces it");
}

}  // namespace lifetrail
