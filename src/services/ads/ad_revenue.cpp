/*
 * Copies the revenue fields of one paid ad into a report for the attribution service, then hands
 * the same four values to the remote-configuration object if one is found.
 */
#include "services/ads/ad_revenue.h"

#include "services/config/remote_config_manager.h"
#include "services/outside_services.h"

namespace lifetrail {

void ReportAdRevenue(const AdInfo& adInfo) {
    AdRevenue revenue;
    revenue.amount = adInfo.revenue;
    revenue.network = adInfo.networkName;
    revenue.adUnit = adInfo.adUnitIdentifier;
    revenue.placement = adInfo.placement;
    OutsideServices().attribution.TrackAdRevenue(revenue);
    if (RemoteConfigManager* config = SceneInstance<RemoteConfigManager>::Find())
        config->SendAdRevenueEvent(adInfo.revenue, adInfo.networkName, adInfo.adUnitIdentifier, adInfo.placement);
}

}  // namespace lifetrail
