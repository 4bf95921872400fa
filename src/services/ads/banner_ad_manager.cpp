/*
 * Puts one banner on screen at startup and afterwards acts on a single kind of ad event, paid
 * revenue, which it passes to ReportAdRevenue. Awake registers the instance and reads the ad unit
 * id; Start uses that id for each banner call, so it depends on Awake having run. The handlers for
 * loads, failures, clicks and size changes are connected but empty.
 */
#include "services/ads/banner_ad_manager.h"

#include "services/ads/ad_revenue.h"
#include "services/outside_services.h"
#include "shell/scene_instance.h"

namespace lifetrail {
namespace {
}  // namespace

void BannerAdManager::Awake() {
    // A refused copy leaves here with its ad unit id still empty; Start tests again with Is and
    // returns before it touches the banner.
    if (!SceneInstance<BannerAdManager>::Register(*this)) return;
    bannerAdUnitId = CurrentBuildSettings().bannerAdUnitId;
}

void BannerAdManager::Start() {
    if (!SceneInstance<BannerAdManager>::Is(*this)) return;
    BannerAds& banner = OutsideServices().ads.banner;
    banner.Create(bannerAdUnitId, BannerPosition::BottomCenter);
    banner.SetExtraParameter(bannerAdUnitId, "adaptive_banner", "false");
    banner.SetBackgroundColor(bannerAdUnitId, Color(1, 1, 1, 1));
    // Connected ahead of Show, so an event raised from that call on already finds its handler.
    _subscriptions.push_back(banner.OnAdLoadedEvent.Connect(this, &BannerAdManager::OnBannerAdLoadedEvent));
    _subscriptions.push_back(banner.OnAdLoadFailedEvent.Connect(this, &BannerAdManager::OnBannerAdLoadFailedEvent));
    _subscriptions.push_back(banner.OnAdClickedEvent.Connect(this, &BannerAdManager::OnBannerAdClickedEvent));
    _subscriptions.push_back(banner.OnAdRevenuePaidEvent.Connect(this, &BannerAdManager::OnBannerAdRevenuePaidEvent));
    _subscriptions.push_back(banner.OnAdExpandedEvent.Connect(this, &BannerAdManager::OnBannerAdExpandedEvent));
    _subscriptions.push_back(banner.OnAdCollapsedEvent.Connect(this, &BannerAdManager::OnBannerAdCollapsedEvent));
    banner.Show(bannerAdUnitId);
    banner.StartAutoRefresh(bannerAdUnitId);
}

void BannerAdManager::OnBannerAdLoadedEvent(const std::string&, const AdInfo&) {}

void BannerAdManager::OnBannerAdLoadFailedEvent(const std::string&, const AdErrorInfo&) {}

void BannerAdManager::OnBannerAdClickedEvent(const std::string&, const AdInfo&) {}

void BannerAdManager::OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) { ReportAdRevenue(adInfo); }

void BannerAdManager::OnBannerAdExpandedEvent(const std::string&, const AdInfo&) {}

void BannerAdManager::OnBannerAdCollapsedEvent(const std::string&, const AdInfo&) {}

LT_REGISTER_COMPONENT(BannerAdManager, Component) {}

}  // namespace lifetrail
