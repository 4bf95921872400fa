#pragma once
// AdMediation: the ad mediation service with the local test-ads network behind it.
//
//   ads.Initialize(sdkKey, done)      then load and show through the formats:
//   ads.interstitial / ads.rewarded   FullScreenAds (Load, IsReady, Show, events)
//   ads.banner                        BannerAds (Create, Show, StartAutoRefresh, Height, events)
//
// Every event is invoked from Poll() on the main thread. The SDK key goes to no log and no record.

#include <functional>
#include <string>

#include "platform/sdk/ad_context.h"
#include "platform/sdk/ad_presenter.h"
#include "platform/sdk/banner_ads.h"
#include "platform/sdk/full_screen_ads.h"

namespace lt {

class AdMediation {
public:
    AdMediation(TestAdsSettings settings, EventJournal& journal, const ServiceClock& clock);
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    /// An empty key fails initialisation (one error line); loads before it completes fail.
    void Initialize(const std::string& sdkKey, std::function<void(bool initialized)> done = {});
    bool IsInitialized() const { return _context.initialized; }
    /// Shows ads on screen from now on; null returns to closing them after the headless time.
    /// The presenter must outlive the service or be detached first.
    void SetPresenter(AdPresenter* presenter) { _context.presenter = presenter; }
    /// Off: ad requests ask for non-personalised ads, and each ad shown (its "show" and
    /// "revenue_paid" records) is recorded with "nonPersonalised": true. On by default.
    void SetPersonalisedAds(bool on) { _context.personalised = on; }

    void Poll();

private:
    sdk::AdContext _context;

public:  // declared after the context they share
    FullScreenAds interstitial{AdFormat::Interstitial, _context};
    FullScreenAds rewarded{AdFormat::Rewarded, _context};
    BannerAds banner{_context};
};

}  // namespace lt
