#pragma once
// AdPresenter: what puts a test ad on screen. The ad mediation service uses one when given
// (the windowed game's user interface: a full-screen test ad with a close button, a banner strip
// of the reported height), and otherwise closes each full-screen ad by itself after the headless
// show time.

#include <functional>

#include "platform/core/math.h"
#include "platform/sdk/ad_types.h"

namespace lt {

struct FullScreenAdClosed {
    double watchedSeconds = 0;  // how long the ad was on screen before its close button
    bool clicked = false;       // the player tapped the ad
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    /// Puts the ad on screen; calls `closed` exactly once, on the main thread, when it is closed.
    virtual void ShowFullScreen(const AdInfo& ad, double lengthSeconds, std::function<void(FullScreenAdClosed)> closed) = 0;
    /// The strip's height for the screen width is BannerAds::Height.
    virtual void ShowBanner(const AdInfo& ad, BannerPosition position, Color background) = 0;
    virtual void HideBanner(const AdInfo& ad) = 0;
};

}  // namespace lt
