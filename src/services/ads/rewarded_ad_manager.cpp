/*
 * Shows a rewarded ad for a revive or a special level and turns the ad's events into one success
 * or failure. ShowIfReady opens the request and sets _isShowing; the reward and hidden handlers
 * record what has happened, and Conclude settles it once. A reward that has not arrived by the
 * close gets a short wait. An ad that cannot be displayed bypasses Conclude and goes to
 * NoAdOutcome. The next ad is requested after each close or display failure, whatever the outcome.
 */
#include "services/ads/rewarded_ad_manager.h"

#include "services/ads/ad_retry.h"
#include "services/ads/ad_revenue.h"
#include "services/ads/interstitial_ad_manager.h"
#include "services/outside_services.h"
#include "shell/scene_instance.h"
#include "shell/event_manager.h"

namespace lifetrail {
namespace {
}  // namespace

void RewardedAdManager::Awake() {
    if (!SceneInstance<RewardedAdManager>::Register(*this)) return;
    adUnitId = CurrentBuildSettings().rewardedAdUnitId;
}

void RewardedAdManager::Start() {
    if (!SceneInstance<RewardedAdManager>::Is(*this)) return;
    FullScreenAds& ads = OutsideServices().ads.rewarded;
    _subscriptions.push_back(ads.OnAdLoadedEvent.Connect(this, &RewardedAdManager::OnRewardedAdLoadedEvent));
    _subscriptions.push_back(ads.OnAdLoadFailedEvent.Connect(this, &RewardedAdManager::OnRewardedAdLoadFailedEvent));
    _subscriptions.push_back(ads.OnAdDisplayedEvent.Connect(this, &RewardedAdManager::OnRewardedAdDisplayedEvent));
    _subscriptions.push_back(ads.OnAdClickedEvent.Connect(this, &RewardedAdManager::OnRewardedAdClickedEvent));
    _subscriptions.push_back(ads.OnAdRevenuePaidEvent.Connect(this, &RewardedAdManager::OnRewardedAdRevenuePaidEvent));
    _subscriptions.push_back(ads.OnAdHiddenEvent.Connect(this, &RewardedAdManager::OnRewardedAdHiddenEvent));
    _subscriptions.push_back(
        ads.OnAdDisplayFailedEvent.Connect(this, &RewardedAdManager::OnRewardedAdFailedToDisplayEvent));
    _subscriptions.push_back(
        ads.OnAdReceivedRewardEvent.Connect(this, &RewardedAdManager::OnRewardedAdReceivedRewardEvent));
    LoadRewardedAd();
}

void RewardedAdManager::ShowRewardedAd(ReviveRequester* lives) {
    // Stored before the ad is requested, because with no ad ready the call below reaches
    // GrantRevive, which uses it, before returning.
    _currentLifePoint = lives;
    ShowRewardedAd(RewardedAdType::LifePoint);
}

void RewardedAdManager::ShowRewardedAd(RewardedAdType rewardedAdType) {
    if (ShowIfReady(rewardedAdType)) return;
    // A special level's offer panel is still open, so the player can ask again or reject; the
    // revive panel has closed already.
    if (rewardedAdType == RewardedAdType::LifePoint) NoAdOutcome(rewardedAdType);
}

bool RewardedAdManager::ShowIfReady(RewardedAdType rewardedAdType) {
    // One ad at a time: a second request while one is out would mix up their outcomes.
    if (_isShowing || !OutsideServices().ads.rewarded.IsReady(adUnitId)) return false;
    // The request's state is complete before Show, so an event raised during that call finds
    // _isShowing set and no flags left from the previous ad.
    _currentRewardedAdType = rewardedAdType;
    _isSuccess = false;
    _hidden = false;
    _isShowing = true;
    OutsideServices().ads.rewarded.Show(adUnitId);
    return true;
}

void RewardedAdManager::NoAdOutcome(RewardedAdType rewardedAdType) {
    // A request refused by ShowIfReady has not stored its type, and TaskOnRewardedFail switches on
    // this field, not on a parameter.
    _currentRewardedAdType = rewardedAdType;
    if (rewardedAdType == RewardedAdType::LifePoint) {
        Log("RewardedAdManager: no rewarded ad could be shown; the revive is granted");
        GrantRevive();
    } else {
        TaskOnRewardedFail();
    }
}

// Can be reached from the reward handler, the hidden handler and the late-reward wait; the first
// to arrive clears _isShowing, and later calls return at the top.
void RewardedAdManager::Conclude() {
    if (!_isShowing) return;
    const bool success = _isSuccess;
    // Cleared before the outcome runs, so an outcome that asks for another ad is not refused as a
    // second one. The result is kept in a local because _isSuccess is wiped here too.
    _isShowing = _hidden = _isSuccess = false;
    // Without this, a wait left from this ad could run on and settle the next one early.
    StopRoutine(_lateRewardWait);
    if (success)
        TaskOnRewardedSuccess();
    else
        TaskOnRewardedFail();
}

void RewardedAdManager::GrantRevive() { _currentLifePoint->TaskOnRewardedSuccess(); }

// Uses real time, unlike the load retry, so the wait does not depend on the game's time scale. If
// no reward has come by its end, _isSuccess is still false and Conclude takes the failure path.
Routine RewardedAdManager::WaitForLateReward() {
    co_await RealSeconds(kLateRewardSeconds);
    Conclude();
}

void RewardedAdManager::TaskOnRewardedSuccess() {
    // No interstitial right after a rewarded ad.
    if (InterstitialAdManager* interstitials = SceneInstance<InterstitialAdManager>::Find()) interstitials->ResetTime();
    switch (_currentRewardedAdType) {
        case RewardedAdType::LifePoint:
            GrantRevive();
            break;
        case RewardedAdType::SpecialLevel:
            EventManager::SceneLoadEvent();
            break;
    }
}

// A revive whose ad was closed without a reward is turned down here, while one whose ad could not
// be shown is granted in NoAdOutcome.
void RewardedAdManager::TaskOnRewardedFail() {
    switch (_currentRewardedAdType) {
        case RewardedAdType::LifePoint:
            _currentLifePoint->TaskOnRewardedFail();
            break;
        case RewardedAdType::SpecialLevel:
            // The map's reject: on to the next ordinary level.
            if (SpecialLevelOffer* offer = FindFirstObjectByType<SpecialLevelOffer>())
                offer->SkipNextScene();
            else
                LogError("RewardedAdManager: a special-level ad ended without a reward and no MapOpener is loaded");
            break;
    }
}

void RewardedAdManager::LoadRewardedAd() { OutsideServices().ads.rewarded.Load(adUnitId); }

Routine RewardedAdManager::LoadAfter(float seconds) {
    co_await Seconds(seconds);
    LoadRewardedAd();
}

void RewardedAdManager::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }

// Keeps its own failure count, separate from the interstitials. The count itself has no cap; the
// delay function limits the wait, so a tenth failure still waits 64 s.
void RewardedAdManager::OnRewardedAdLoadFailedEvent(const std::string&, const AdErrorInfo&) {
    ++retryAttempt;
    StartRoutine(LoadAfter(AdRetryDelaySeconds(retryAttempt)));
}

void RewardedAdManager::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {}

void RewardedAdManager::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {}

void RewardedAdManager::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    ReportAdRevenue(adInfo);
}

void RewardedAdManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    if (!_isShowing) return;  // a reward for an ad whose outcome is settled changes nothing
    _isSuccess = true;
    // A reward before the close only sets the flag, and the hidden handler settles the ad; a
    // reward after the close settles it here without waiting out the remaining time.
    if (_hidden) Conclude();
}

void RewardedAdManager::OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) {
    // The _hidden test keeps a repeated close event from starting a second wait.
    if (_isShowing && !_hidden) {
        _hidden = true;
        // Networks may report the reward after the close; it still counts for a short while.
        if (_isSuccess)
            Conclude();
        else
            _lateRewardWait = StartRoutine(WaitForLateReward());
    }
    LoadRewardedAd();
}

void RewardedAdManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdErrorInfo&, const AdInfo&) {
    if (_isShowing) {
        // Cleared directly because Conclude would find no reward and take the failure path, which
        // would refuse a revive that NoAdOutcome grants.
        _isShowing = false;
        NoAdOutcome(_currentRewardedAdType);
    }
    LoadRewardedAd();
}

LT_REGISTER_COMPONENT(RewardedAdManager, Component) {}

}  // namespace lifetrail
