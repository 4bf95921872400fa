#include "services/ads/rewarded_ad_manager.h"

#include <gtest/gtest.h>

#include "player/life_point.h"
#include "service_launch.h"
#include "services/ads/interstitial_ad_manager.h"
#include "shell/event_manager.h"
#include "support/log_capture.h"

namespace lifetrail {
namespace {

class RewardedTest : public ::testing::Test {
protected:
    void Launch(const std::function<void(ServicesSettings&)>& configure = {}) {
        launch = std::make_unique<test::ServiceLaunch>(data, [&](ServicesSettings& s) {
            s.testAds.headlessShowSeconds = 5;
            s.testAds.adLengthSeconds = 5;
            if (configure) configure(s);
        });
        interstitials = &GameObject::Create("Interstitials").AddComponent<InterstitialAdManager>();
        rewarded = &GameObject::Create("Rewarded").AddComponent<RewardedAdManager>();
        lifePoint = &GameObject::Create("Lives").AddComponent<LifePoint>();
        lifePoint->LifeCount = 0;
        EventManager::OnSceneLoad.Add(&CountSceneLoad);
        sceneLoads = 0;
        launch->Step(20);  // the first ads load
    }
    static void CountSceneLoad() { ++sceneLoads; }
    /// Failure outcomes of a revive: the lives component fails the segment, here a scene without
    /// a segment controller, which it reports.
    int ReviveFailures() const { return log.Count("SegmentController"); }
    void PlayUntilSettled() {
        launch->StepUntil([&] { return !rewarded->IsShowing(); }, 2000);
        launch->Step(300);  // anything late would arrive by now
    }

    static inline int sceneLoads = 0;
    lt::test::TempDir data;
    lt::test::LogCapture log;
    std::unique_ptr<test::ServiceLaunch> launch;
    InterstitialAdManager* interstitials = nullptr;
    RewardedAdManager* rewarded = nullptr;
    LifePoint* lifePoint = nullptr;
};

struct OrderCase {
    const char* name;
    RewardTiming timing;
    double rewardDelay;   // after the close, for AfterHidden
    double adLength;      // more than the 5 s on screen: closed early, no reward
    bool rewarded;
};

const OrderCase kOrders[] = {
    {"reward then close", RewardTiming::BeforeHidden, 0, 5, true},
    {"close then reward at once", RewardTiming::AfterHidden, 0, 5, true},
    {"close then reward soon", RewardTiming::AfterHidden, 0.5, 5, true},
    {"close then reward too late", RewardTiming::AfterHidden, 3, 5, false},
    {"close without reward", RewardTiming::Never, 0, 5, false},
    {"closed early", RewardTiming::BeforeHidden, 0, 10, false},
};

std::function<void(ServicesSettings&)> With(const OrderCase& c) {
    return [c](ServicesSettings& s) {
        s.testAds.rewardTiming = c.timing;
        s.testAds.rewardAfterHiddenDelaySeconds = c.rewardDelay;
        s.testAds.adLengthSeconds = c.adLength;
    };
}

// Whatever order the network reports the reward and the close in, one ad gives one outcome.
TEST_F(RewardedTest, SpecialLevelAdGivesExactlyOneOutcomeInEveryCallbackOrder) {
    for (const OrderCase& c : kOrders) {
        SCOPED_TRACE(c.name);
        Launch(With(c));
        launch->Step(100);
        rewarded->ShowRewardedAd(RewardedAdType::SpecialLevel);
        ASSERT_TRUE(rewarded->IsShowing());
        PlayUntilSettled();
        EXPECT_EQ(sceneLoads, c.rewarded ? 1 : 0);
        // A rewarded ad that paid out restarts the interstitial interval.
        if (c.rewarded) {
            EXPECT_LT(interstitials->TimeSinceLastAd(), 7);
        } else {
            EXPECT_GT(interstitials->TimeSinceLastAd(), 7);
        }
        launch.reset();
    }
}

TEST_F(RewardedTest, ReviveAdGivesExactlyOneOutcomeInEveryCallbackOrder) {
    for (const OrderCase& c : kOrders) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Launch(With(c));
        rewarded->ShowRewardedAd(lifePoint);
        ASSERT_TRUE(rewarded->IsShowing());
        PlayUntilSettled();
        EXPECT_EQ(lifePoint->LifeCount, c.rewarded ? 1 : 0);
        EXPECT_EQ(ReviveFailures(), c.rewarded ? 0 : 1);
        EXPECT_EQ(sceneLoads, 0);
        launch.reset();
    }
}

// A reward reported after its ad's outcome was settled must not count for the next ad.
TEST_F(RewardedTest, LateRewardDoesNotLeakIntoTheNextAd) {
    Launch([](ServicesSettings& s) {
        s.testAds.rewardTiming = RewardTiming::AfterHidden;
        s.testAds.rewardAfterHiddenDelaySeconds = 3;
    });
    rewarded->ShowRewardedAd(RewardedAdType::SpecialLevel);
    PlayUntilSettled();
    ASSERT_EQ(sceneLoads, 0);
    ASSERT_TRUE(launch->StepUntil([&] { return OutsideServices().ads.rewarded.IsReady("fedcba9876543210"); }));
    rewarded->ShowRewardedAd(RewardedAdType::SpecialLevel);
    launch->Step(100);  // 2 s into the second ad
    EXPECT_TRUE(rewarded->IsShowing());
    EXPECT_EQ(sceneLoads, 0);
}

// With no ad to show, the revive panel has already closed: the revive is granted so the player
// goes on. The map's offer panel stays open, so a special level just waits.
TEST_F(RewardedTest, NoAdReadyGrantsTheReviveAndLeavesTheSpecialLevelOffer) {
    Launch([](ServicesSettings& s) { s.testAds.fillRate = 0; });
    rewarded->ShowRewardedAd(RewardedAdType::SpecialLevel);
    EXPECT_FALSE(rewarded->IsShowing());
    EXPECT_EQ(sceneLoads, 0);
    rewarded->ShowRewardedAd(lifePoint);
    EXPECT_EQ(lifePoint->LifeCount, 1);
    EXPECT_EQ(ReviveFailures(), 0);
    EXPECT_EQ(log.Count("RewardedAdManager: no rewarded ad could be shown; the revive is granted"), 1);
}

TEST_F(RewardedTest, FailedDisplayGrantsTheRevive) {
    Launch([](ServicesSettings& s) { s.testAds.displayFailureRate = 1; });
    rewarded->ShowRewardedAd(lifePoint);
    PlayUntilSettled();
    EXPECT_EQ(lifePoint->LifeCount, 1);
    EXPECT_EQ(ReviveFailures(), 0);
    EXPECT_FALSE(rewarded->IsShowing());
}

TEST_F(RewardedTest, RevenueIsReportedToAttribution) {
    Launch();
    launch->services->attribution.Start({"abcdef123456", AttributionEnvironment::Sandbox, {}, true});
    rewarded->ShowRewardedAd(RewardedAdType::SpecialLevel);
    PlayUntilSettled();
    int revenue = 0;
    for (const RecordedEvent& e : launch->Sent("attribution"))
        revenue += e.name == "ad_revenue" && e.line.find("\"fedcba9876543210\"") != std::string::npos;
    EXPECT_EQ(revenue, 1);
}

}  // namespace
}  // namespace lifetrail
