/*
 * Simulates banner ads with one record per ad unit and callbacks posted to the shared queue.
 * Create resets the record and LoadNext posts a delayed load; when that runs it raises the loaded
 * or failed event, presents the banner if it is meant to be shown, and posts the next load while
 * refreshing. Show also leads to Present, which records and pays the revenue. Callbacks for loads
 * and shows carry the generation they were posted under and do nothing once it has changed.
 */
#include "platform/sdk/banner_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/sdk/ad_context.h"
#include "platform/sdk/ad_presenter.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/service_clock.h"

namespace lt {
namespace {
constexpr float kStandardHeight = 50;
constexpr int kNoFill = 204;
}  // namespace

float AdaptiveBannerHeight(float width) {
    // A width of 320 gives 50, 390 gives 60.9, rounded to 61, and 768 gives 120, cut to 90.
    return std::clamp(std::round(width * 50.0f / 320.0f), 50.0f, 90.0f);
}

AdInfo BannerAds::InfoFor(const std::string& adUnit) const {
    return {adUnit, AdFormat::Banner, _context.settings.networkName, {}, _context.settings.revenuePerAd};
}

BannerAds::Banner* BannerAds::Find(const std::string& adUnit, const char* call) {
    // Callers must test for null. The pointer stays good while other units are added, because
    // std::map does not move its elements.
    auto it = _banners.find(adUnit);
    if (it != _banners.end()) return &it->second;
    LogError(std::string("sdk: ads: banner ") + call + ": no banner was created for unit '" + adUnit + "'");
    return nullptr;
}

void BannerAds::Create(const std::string& adUnit, BannerPosition position) {
    Banner& banner = _banners[adUnit];
    // Read before the reset below, which would set it back to 0. A first Create gives 1 and a
    // second gives 2, so a load still queued from the first is ignored. Extras, colour and the
    // shown and refreshing flags are cleared too, so they have to be set after Create.
    const int generation = banner.generation + 1;
    banner = Banner{};
    banner.position = position;
    banner.generation = generation;
    LoadNext(adUnit, _context.settings.loadLatencySeconds);
}

void BannerAds::LoadNext(const std::string& adUnit, double delay) {
    _banners[adUnit].loadPending = true;
    const int generation = _banners[adUnit].generation;
    // The outcome is drawn when the load is posted, not when it is due, so the sequence of draws
    // follows the sequence of calls. Before initialisation no draw is made and the load fails.
    const bool filled = _context.initialized && _context.Chance(_context.settings.fillRate);
    _context.queue.Post(_context.clock.Now() + delay, [this, adUnit, generation, filled] {
        Banner& banner = _banners[adUnit];
        if (banner.generation != generation) return;
        banner.loadPending = false;
        // A failed load leaves `loaded` as it was, so a banner that arrived earlier still counts
        // as available.
        if (filled) {
            banner.loaded = true;
            OnAdLoadedEvent.Invoke(adUnit, InfoFor(adUnit));
            if (banner.shown) Present(adUnit);
        } else {
            OnAdLoadFailedEvent.Invoke(adUnit, AdErrorInfo{kNoFill, _context.initialized ? "no fill" : "the ad service is not initialised"});
        }
        // Tested after the events, so a handler that calls StopAutoRefresh ends the chain here. A
        // failed load continues it as well, which makes the next refresh the retry.
        if (banner.refreshing) LoadNext(adUnit, _context.settings.bannerRefreshSeconds);
    });
}

void BannerAds::Present(const std::string& adUnit) {
    Banner& banner = _banners[adUnit];
    if (!banner.loaded) return;  // shown as soon as a banner arrives
    const AdInfo ad = InfoFor(adUnit);
    // Without a presenter the impression is still recorded and paid. Each refresh of a shown
    // banner comes through here again: at 0.01 per ad, one show and two refreshes pay 0.03.
    if (_context.presenter) _context.presenter->ShowBanner(ad, banner.position, banner.background);
    _context.journal.Record(_context.clock.Now(), "ads", "revenue_paid", _context.Shown({{"adUnit", adUnit}, {"revenue", ad.revenue}}));
    OnAdRevenuePaidEvent.Invoke(adUnit, ad);
}

void BannerAds::SetExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) {
    if (Banner* banner = Find(adUnit, "SetExtraParameter")) banner->extras[key] = value;
}

void BannerAds::SetBackgroundColor(const std::string& adUnit, Color color) {
    // Only stored; the presenter receives it with the next ShowBanner.
    if (Banner* banner = Find(adUnit, "SetBackgroundColor")) banner->background = color;
}

void BannerAds::Show(const std::string& adUnit) {
    Banner* banner = Find(adUnit, "Show");
    // A repeated Show must not pay for the same banner again.
    if (!banner || banner->shown) return;
    banner->shown = true;
    // Posted so the revenue event comes from Poll like every other callback.
    const int generation = banner->generation;
    _context.queue.Post(_context.clock.Now(), [this, adUnit, generation] {
        // Both are checked again because Hide or Create may have been called between the post and
        // this run.
        if (_banners[adUnit].generation == generation && _banners[adUnit].shown) Present(adUnit);
    });
}

void BannerAds::Hide(const std::string& adUnit) {
    Banner* banner = Find(adUnit, "Hide");
    if (!banner || !banner->shown) return;
    banner->shown = false;
    if (_context.presenter) _context.presenter->HideBanner(InfoFor(adUnit));
}

void BannerAds::StartAutoRefresh(const std::string& adUnit) {
    Banner* banner = Find(adUnit, "StartAutoRefresh");
    if (!banner || banner->refreshing) return;
    banner->refreshing = true;
    // A pending load sees `refreshing` when it completes and continues the chain itself; posting
    // another here would start a second chain beside it.
    if (!banner->loadPending) LoadNext(adUnit, _context.settings.bannerRefreshSeconds);
}

void BannerAds::StopAutoRefresh(const std::string& adUnit) {
    Banner* banner = Find(adUnit, "StopAutoRefresh");
    if (!banner) return;
    banner->refreshing = false;
    // Cleared here because the queued load, now of an old generation, returns before clearing it.
    // Left set, it would make a later StartAutoRefresh wait for a load that never continues the
    // chain.
    banner->loadPending = false;
    ++banner->generation;
}

void BannerAds::Click(const std::string& adUnit, double expandedSeconds) {
    Banner* banner = Find(adUnit, "Click");
    if (!banner || !banner->shown) return;
    const AdInfo ad = InfoFor(adUnit);
    const double now = _context.clock.Now();
    // The ad info is captured by value and no generation is checked, so these events arrive even
    // if the banner is hidden meanwhile. With `expandedSeconds` 0 both posts are due together, and
    // posting order keeps Collapsed after Expanded.
    _context.queue.Post(now, [this, adUnit, ad] {
        OnAdClickedEvent.Invoke(adUnit, ad);
        OnAdExpandedEvent.Invoke(adUnit, ad);
    });
    _context.queue.Post(now + expandedSeconds, [this, adUnit, ad] { OnAdCollapsedEvent.Invoke(adUnit, ad); });
}

bool BannerAds::IsShown(const std::string& adUnit) const {
    auto it = _banners.find(adUnit);
    return it != _banners.end() && it->second.shown;
}

float BannerAds::Height(const std::string& adUnit, float width) const {
    // Only the exact text "false" selects the fixed height; an unset parameter or an unknown unit
    // reads as empty and gets the adaptive one.
    return ExtraParameter(adUnit, "adaptive_banner") == "false" ? kStandardHeight : AdaptiveBannerHeight(width);
}

std::string BannerAds::ExtraParameter(const std::string& adUnit, const std::string& key) const {
    auto it = _banners.find(adUnit);
    if (it == _banners.end()) return {};
    auto extra = it->second.extras.find(key);
    return extra == it->second.extras.end() ? std::string() : extra->second;
}

}  // namespace lt
