#pragma once
// FullScreenAds: interstitial or rewarded ads of the ad mediation service (one instance per
// format). Load, IsReady, Show; every outcome is an event invoked from the service's Poll.
//
// Show with nothing ready, or a seeded display failure, gives DisplayFailed and no other event.
// A shown ad gives Displayed and RevenuePaid in one Poll, then Clicked if it was tapped and Hidden
// when it closes. A rewarded ad watched for the ad length (and granted, by the seeded rate) gives
// ReceivedReward before or after Hidden as the settings say; closed early, none.

#include <map>
#include <string>

#include "platform/core/event.h"
#include "platform/sdk/ad_types.h"

namespace lt {

namespace sdk {
struct AdContext;
}

class FullScreenAds {
public:
    FullScreenAds(AdFormat format, sdk::AdContext& context) : _format(format), _context(context) {}

    void Load(const std::string& adUnit);
    bool IsReady(const std::string& adUnit) const;
    void Show(const std::string& adUnit, const std::string& placement = {});

    Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    /// Rewarded ads only.
    Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    AdInfo InfoFor(const std::string& adUnit, const std::string& placement) const;
    void Closed(const AdInfo& ad, double watchedSeconds, bool clicked);

    AdFormat _format;
    sdk::AdContext& _context;
    std::map<std::string, UnitState> _units;
};

}  // namespace lt
