#pragma once
// BannerAdManager: one banner at the bottom centre for the whole game, white background, fixed
// height ("adaptive_banner" = "false"), refreshing itself. Survives scene loads; a second copy
// destroys its own object.

#include <string>
#include <vector>

#include "platform/sdk/ad_types.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class BannerAdManager : public Component {
    LT_REFLECT(BannerAdManager);

public:
    /// One for the whole game: it survives scene loads and a later copy destroys its own object.
    static constexpr InstanceRule kInstanceRule = InstanceRule::KeptForGame;

    const std::string& BannerAdUnitId() const { return bannerAdUnitId; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Subscription> _subscriptions;  // handlers that end with this component
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdExpandedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdCollapsedEvent(const std::string& adUnitId, const AdInfo& adInfo);

    std::string bannerAdUnitId;  // from the build settings
};

}  // namespace lifetrail
