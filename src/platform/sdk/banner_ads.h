#pragma once
// BannerAds: banner ads of the ad mediation service. Create loads the first banner; Show puts it
// on screen (through the presenter, when there is one) and each banner on screen pays its
// revenue; StartAutoRefresh loads a new one every refresh period. A click gives Clicked and
// Expanded, and Collapsed when the expanded view closes.

#include <map>
#include <string>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/sdk/ad_types.h"

namespace lt {

namespace sdk {
struct AdContext;
}

/// The height of an adaptive banner for a screen width, both in the same units: 50 per 320 of
/// width, from 50 to 90.
float AdaptiveBannerHeight(float width);

class BannerAds {
public:
    explicit BannerAds(sdk::AdContext& context) : _context(context) {}

    void Create(const std::string& adUnit, BannerPosition position);
    void SetExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value);
    void SetBackgroundColor(const std::string& adUnit, Color color);
    void Show(const std::string& adUnit);
    void Hide(const std::string& adUnit);
    void StartAutoRefresh(const std::string& adUnit);
    void StopAutoRefresh(const std::string& adUnit);
    /// The presenter reports a tap on the banner; the expanded view closes after `expandedSeconds`.
    void Click(const std::string& adUnit, double expandedSeconds);

    bool IsShown(const std::string& adUnit) const;
    /// The banner's height on screen: the adaptive height for `width`, or 50 when the
    /// "adaptive_banner" extra parameter is "false".
    float Height(const std::string& adUnit, float width) const;
    std::string ExtraParameter(const std::string& adUnit, const std::string& key) const;

    Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    Event<const std::string&, const AdInfo&> OnAdExpandedEvent;
    Event<const std::string&, const AdInfo&> OnAdCollapsedEvent;

private:
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background{0, 0, 0, 0};
        std::map<std::string, std::string> extras;
        bool loaded = false, shown = false, refreshing = false;
        bool loadPending = false;  // a refresh chain continues from the pending load
        int generation = 0;  // bumped by Create and StopAutoRefresh so stale refreshes drop out
    };
    void LoadNext(const std::string& adUnit, double delay);
    void Present(const std::string& adUnit);
    AdInfo InfoFor(const std::string& adUnit) const;
    Banner* Find(const std::string& adUnit, const char* call);

    sdk::AdContext& _context;
    std::map<std::string, Banner> _banners;
};

}  // namespace lt
