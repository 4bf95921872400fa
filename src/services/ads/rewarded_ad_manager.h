#pragma once
// RewardedAdManager: rewarded ads for a revive (a LifePoint at zero lives) and for the special
// level offered on the map. Every shown ad ends in exactly one outcome, whatever order the
// network reports the reward and the close in. Survives scene loads; a second copy destroys its
// own object.
//
// A revive asked for when no ad is ready, or one whose ad fails to display, is granted: the revive
// panel has already closed, and the player must not be left without a life or a panel. A special
// level whose ad fails to display is skipped, as an ad closed early is; with none ready nothing
// happens and the map's offer panel stays open.

#include <string>
#include <vector>

#include "platform/sdk/ad_types.h"
#include "services/ads/ad_requests.h"
#include "shell/game.h"
#include "shell/interface_ref.h"
#include "shell/scene_instance.h"

namespace lifetrail {

enum class RewardedAdType { LifePoint = 0, SpecialLevel = 1 };

class RewardedAdManager : public Component {
    LT_REFLECT(RewardedAdManager);

public:
    /// One for the whole game: it survives scene loads and a later copy destroys its own object.
    static constexpr InstanceRule kInstanceRule = InstanceRule::KeptForGame;

    /// How long after the close a late reward still counts (real seconds).
    static constexpr float kLateRewardSeconds = 1.0f;

    /// Revive request (the revive panel's revive button).
    void ShowRewardedAd(ReviveRequester* lives);
    /// The map's watch button, with SpecialLevel.
    void ShowRewardedAd(RewardedAdType rewardedAdType);
    void TaskOnRewardedSuccess();
    void TaskOnRewardedFail();

    /// An ad is on screen, or closed and waiting for a late reward.
    bool IsShowing() const { return _isShowing; }
    int RetryAttempt() const { return retryAttempt; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    bool ShowIfReady(RewardedAdType rewardedAdType);
    void LoadRewardedAd();
    Routine LoadAfter(float seconds);
    Routine WaitForLateReward();
    void Conclude();
    /// What a request whose ad cannot be shown leads to: a revive is granted, a special level
    /// skipped.
    void NoAdOutcome(RewardedAdType rewardedAdType);
    /// One life back for the lives component that asked.
    void GrantRevive();

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo);

    InterfaceRef<ReviveRequester> _currentLifePoint;
    bool _isSuccess = false;
    RewardedAdType _currentRewardedAdType = RewardedAdType::LifePoint;
    std::string adUnitId;  // from the build settings
    int retryAttempt = 0;
    bool _isShowing = false;
    bool _hidden = false;  // the shown ad has closed; its outcome waits for a late reward
    RoutineHandle _lateRewardWait;
};

}  // namespace lifetrail
