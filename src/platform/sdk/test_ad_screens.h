#pragma once
// TestAdScreens: the local test-ads network's screens in a window, drawn through the UI on a
// canvas above the game's (sort order kSortingOrder, one canvas unit per pixel, kept across scene
// loads).
//
// A full-screen ad covers the screen and takes every tap: its title names the network and the
// format, a line counts down, and the close button ("X", top right) appears once the ad has run
// its length in real time (it runs on while the game's time is stopped); a rewarded ad then says
// "Reward earned". A tap on the ad itself counts as a click. The banner is a strip of the
// service's height for the screen width, across the bottom (or top) of the screen, in the
// banner's background colour inside a frame, labelled "Test banner: <network>" in the frame's
// colour (dark on a light background, white on a dark one); a tap on it is a banner click.
//
// Attach with ads.SetPresenter(&screens); detach before the screens go.

#include <map>
#include <string>

#include "platform/core/object.h"
#include "platform/sdk/ad_presenter.h"

namespace lt {

class AdMediation;
class GameObject;
class RectTransform;

class TestAdScreens : public AdPresenter {
public:
    static constexpr int kSortingOrder = 32000;
    static constexpr double kBannerExpandedSeconds = 2;

    explicit TestAdScreens(AdMediation& ads) : _ads(ads) {}
    ~TestAdScreens() override;
    TestAdScreens(const TestAdScreens&) = delete;
    TestAdScreens& operator=(const TestAdScreens&) = delete;

    void ShowFullScreen(const AdInfo& ad, double lengthSeconds, std::function<void(FullScreenAdClosed)> closed) override;
    void ShowBanner(const AdInfo& ad, BannerPosition position, Color background) override;
    void HideBanner(const AdInfo& ad) override;

private:
    RectTransform& Root();

    AdMediation& _ads;
    Ref<GameObject> _canvas;
    std::map<std::string, Ref<GameObject>> _banners;  // by ad unit
};

}  // namespace lt
