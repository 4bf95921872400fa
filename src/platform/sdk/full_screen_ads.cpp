/*
 * Moves each ad unit through Idle, Loading, Ready and Showing, and reports what happens as events.
 * Load and Show settle the simulated outcome during the call, by a chance draw where one is
 * needed, and post the events to the context's queue, so handlers don't run inside those calls. A
 * shown ad ends in Closed, reached from the presenter's answer or from a timer when there is no
 * presenter. Closed returns the unit to Idle, and until then Load ignores that unit.
 */
#include "platform/sdk/full_screen_ads.h"

#include "platform/core/log.h"
#include "platform/sdk/ad_context.h"
#include "platform/sdk/ad_presenter.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/service_clock.h"

namespace lt {
namespace {
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -23;
constexpr int kNotInitialized = -1;
}  // namespace

AdInfo FullScreenAds::InfoFor(const std::string& adUnit, const std::string& placement) const {
    return {adUnit, _format, _context.settings.networkName, placement, _context.settings.revenuePerAd};
}

void FullScreenAds::Load(const std::string& adUnit) {
    // A unit seen for the first time gets a new entry here, which starts as Idle.
    UnitState& state = _units[adUnit];
    if (state != UnitState::Idle) return;  // already loading, loaded or on screen
    const double now = _context.clock.Now();
    // The state stays Idle on this path, so the same unit can be loaded again once the service is
    // initialised.
    if (!_context.initialized) {
        _context.queue.Post(now, [this, adUnit] {
            OnAdLoadFailedEvent.Invoke(adUnit, AdErrorInfo{kNotInitialized, "the ad service is not initialised"});
        });
        return;
    }
    state = UnitState::Loading;
    // Drawn now and captured, so the outcome is fixed before the load latency has passed.
    const bool filled = _context.Chance(_context.settings.fillRate);
    _context.queue.Post(now + _context.settings.loadLatencySeconds, [this, adUnit, filled] {
        // Set before the event, so a handler can call Show on a loaded ad, or Load again after no
        // fill, straight away.
        _units[adUnit] = filled ? UnitState::Ready : UnitState::Idle;
        if (filled) OnAdLoadedEvent.Invoke(adUnit, InfoFor(adUnit, {}));
        else OnAdLoadFailedEvent.Invoke(adUnit, AdErrorInfo{kNoFill, "no fill"});
    });
}

bool FullScreenAds::IsReady(const std::string& adUnit) const {
    auto it = _units.find(adUnit);
    return it != _units.end() && it->second == UnitState::Ready;
}

void FullScreenAds::Show(const std::string& adUnit, const std::string& placement) {
    const double now = _context.clock.Now();
    const AdInfo ad = InfoFor(adUnit, placement);
    const bool ready = IsReady(adUnit);
    // Without a ready ad the right side is skipped, and no chance is drawn for a display that
    // can't happen.
    if (!ready || _context.Chance(_context.settings.displayFailureRate)) {
        // A unit that wasn't ready may be Loading or Showing and must keep that state.
        if (ready) _units[adUnit] = UnitState::Idle;  // a failed display uses the ad up
        AdErrorInfo error = ready ? AdErrorInfo{kDisplayFailed, "the ad failed to display"}
                                  : AdErrorInfo{kNotReady, "no ad is ready for this unit"};
        _context.queue.Post(now, [this, adUnit, error, ad] { OnAdDisplayFailedEvent.Invoke(adUnit, error, ad); });
        return;
    }
    // Set before Displayed is delivered, so a second Show in the meantime fails as not ready.
    _units[adUnit] = UnitState::Showing;
    _context.journal.Record(now, "ads", "show",
                            _context.Shown({{"format", std::string(sdk::ToString(_format))}, {"adUnit", adUnit}, {"placement", placement}}));
    _context.queue.Post(now, [this, ad] {
        OnAdDisplayedEvent.Invoke(ad.adUnitIdentifier, ad);
        _context.journal.Record(_context.clock.Now(), "ads", "revenue_paid",
                                _context.Shown({{"adUnit", ad.adUnitIdentifier}, {"revenue", ad.revenue}}));
        OnAdRevenuePaidEvent.Invoke(ad.adUnitIdentifier, ad);
    });
    const double length = _context.settings.adLengthSeconds;
    if (_context.presenter) {
        _context.presenter->ShowFullScreen(ad, length, [this, ad](FullScreenAdClosed closed) {
            // Posted: the presenter may call from inside its own update; events run from Poll only.
            _context.queue.Post(_context.clock.Now(), [this, ad, closed] { Closed(ad, closed.watchedSeconds, closed.clicked); });
        });
        return;
    }
    // The same number sets the closing time and the watched time. With an ad length of 30, a value
    // of 5 closes after 5 seconds and earns no reward, while 30 passes the length check.
    const double shown = _context.settings.headlessShowSeconds;
    const bool clicked = _context.Chance(_context.settings.clickRate);
    _context.queue.Post(now + shown, [this, ad, shown, clicked] { Closed(ad, shown, clicked); });
}

void FullScreenAds::Closed(const AdInfo& ad, double watchedSeconds, bool clicked) {
    const std::string& unit = ad.adUnitIdentifier;
    // Idle before any event, so a Hidden handler can load the next ad at once.
    _units[unit] = UnitState::Idle;
    if (clicked) OnAdClickedEvent.Invoke(unit, ad);
    const TestAdsSettings& s = _context.settings;
    // Watching exactly the ad length is enough: at length 30, 30 passes and 29.9 does not. The
    // grant rate is drawn last, only for an ad that passed the other checks.
    const bool rewarded = _format == AdFormat::Rewarded && watchedSeconds >= s.adLengthSeconds &&
                          s.rewardTiming != RewardTiming::Never && _context.Chance(s.rewardGrantRate);
    // Holds its own copy of the ad, because a delayed grant runs after Closed has returned.
    auto grant = [this, ad] {
        _context.journal.Record(_context.clock.Now(), "ads", "reward_received",
                                {{"adUnit", ad.adUnitIdentifier}, {"label", _context.settings.reward.label},
                                 {"amount", std::int64_t{_context.settings.reward.amount}}});
        OnAdReceivedRewardEvent.Invoke(ad.adUnitIdentifier, _context.settings.reward, ad);
    };
    if (rewarded && s.rewardTiming == RewardTiming::BeforeHidden) grant();
    OnAdHiddenEvent.Invoke(unit, ad);
    if (rewarded && s.rewardTiming == RewardTiming::AfterHidden) {
        // Zero or less grants right after Hidden in the same call. A delay of 1.5 on an ad closed
        // at 100 falls due at 101.5, when the unit may already be loading again.
        if (s.rewardAfterHiddenDelaySeconds <= 0) grant();
        else _context.queue.Post(_context.clock.Now() + s.rewardAfterHiddenDelaySeconds, grant);
    }
}

}  // namespace lt
