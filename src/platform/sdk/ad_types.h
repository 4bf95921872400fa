#pragma once
// What the ad mediation service hands to its callbacks, and how the local test-ads network
// behaves.

#include <cstdint>
#include <string>

namespace lt {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;   // the placement given to Show; empty when none
    double revenue = 0;      // in USD; paid with the revenue-paid callback
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// When a granted reward is reported relative to the hidden callback. Real networks do not
/// promise an order, so the game must cope with all three.
enum class RewardTiming { BeforeHidden, AfterHidden, Never };

/// The local test-ads network. Every chance is drawn from its own generator seeded with `seed`,
/// so a run repeats exactly; delays are in the services' (simulated) seconds.
struct TestAdsSettings {
    std::uint32_t seed = 1;
    double fillRate = 1;              // chance a load succeeds
    double loadLatencySeconds = 1;
    double displayFailureRate = 0;    // chance a ready ad fails to display
    double clickRate = 0;             // chance a shown ad is clicked
    double revenuePerAd = 0.01;       // USD per impression
    std::string networkName = "TestAds";
    double adLengthSeconds = 5;       // a rewarded ad grants only when watched this long
    double headlessShowSeconds = 5;   // with no presenter, a shown ad closes itself after this
    double rewardGrantRate = 1;       // chance a fully watched rewarded ad grants its reward
    RewardTiming rewardTiming = RewardTiming::BeforeHidden;
    double rewardAfterHiddenDelaySeconds = 0;  // AfterHidden: how long after hidden it comes
    AdReward reward{"coins", 1};
    double bannerRefreshSeconds = 30;
};

}  // namespace lt
