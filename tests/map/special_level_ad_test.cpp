// The special level's rewarded ad on the map, with the local test ads: a paid-out ad plays the
// special level, one closed early skips it as the reject button does.

#include <gtest/gtest.h>

#include "map_fixture.h"
#include "platform/data/scene_manager.h"
#include "service_launch.h"
#include "services/ads/interstitial_ad_manager.h"
#include "services/ads/rewarded_ad_manager.h"
#include "shell/preference_manager.h"

namespace lifetrail::test {
namespace {

struct AdCase {
    const char* name;
    double adLength;  // more than the 5 s on screen: closed early, no reward
    int storedLevel;
    const char* loaded;
};

const AdCase kAdCases[] = {
    {"rewarded: the special level is played", 5, 4, "level05"},
    {"closed early: skipped to the next ordinary level", 10, 5, "level04"},
};

TEST(SpecialLevelAd, PaysOutIntoTheSpecialLevelOrSkipsIt) {
    SetLogToStandardError(false);
    for (const AdCase& c : kAdCases) {
        SCOPED_TRACE(c.name);
        lt::test::TempDir data;
        ServiceLaunch launch(data, [&c](ServicesSettings& s) {
            s.testAds.headlessShowSeconds = 5;
            s.testAds.adLengthSeconds = c.adLength;
            s.testAds.rewardTiming = RewardTiming::BeforeHidden;
        });
        Content().SetRoot(MAP_FIXTURES);
        // The interstitial manager starts the ad SDK.
        GameObject::Create("Interstitials").AddComponent<InterstitialAdManager>();
        RewardedAdManager& rewarded = GameObject::Create("Rewarded").AddComponent<RewardedAdManager>();
        launch.Step(20);  // the first ad loads
        // Special level 5 at position 3 of the order.
        LoadMap(launch.engine, {{1, 2, 3, 5, 4}, 5, Records(5, {5}), 4});
        launch.Step(50);
        GameObject& panel = GameObject::Find("Canvas")->transform().Find("AdPanel")->gameObject();
        ASSERT_TRUE(panel.activeSelf());
        SceneInstance<MapOpener>::Find()->WatchAd();
        ASSERT_TRUE(rewarded.IsShowing());
        ASSERT_TRUE(launch.StepUntil([&] { return SceneManagement().activeSceneName() != "map"; }, 1000));
        EXPECT_EQ(SceneManagement().activeSceneName(), c.loaded);
        EXPECT_EQ(PreferenceManager::CurrentLevel(), c.storedLevel);
    }
    SetLogToStandardError(true);
}

}  // namespace
}  // namespace lifetrail::test
