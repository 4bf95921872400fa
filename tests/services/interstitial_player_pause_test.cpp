// The current stage's player stands still while an interstitial shows and may move again when it
// closes, in the two-stage fixture level with test ads that always fill.
#include "player/player_movement.h"
#include "segment_fixture.h"

namespace lifetrail::test {
namespace {

class InterstitialPlayerPause : public SegmentTest {
protected:
    InterstitialPlayerPause() {
        // The fixture's services fill no ads; these do, and close themselves after 2 s.
        ServicesSettings settings;
        settings.dataFolder = data.Path();
        settings.testAds.loadLatencySeconds = 0.1;
        settings.testAds.headlessShowSeconds = 2;
        settings.startEpochSeconds = 1'700'000'000;
        auto services = std::make_unique<Services>(settings);
        services->progression.Initialize();
        services->ads.Initialize(std::string(86, 'k'));
        engine.GetSystem<ServicesSystem>().Attach(std::move(services));
        LoadLevel("lv.json");
        Run(31);  // past the default 30 s between ads, with the first stage's player free to move
    }
    PlayerMovement& player() { return *Object("S1/Player").GetComponent<PlayerMovement>(); }
};

TEST_F(InterstitialPlayerPause, ThePlayerStopsWhileTheAdShowsAndMovesAgainAfterIt) {
    ASSERT_TRUE(player().CanMove());
    int callbacks = 0;
    SceneInstance<InterstitialAdManager>::Find()->ShowInterstitial([&] { ++callbacks; }, false);
    Run(0.1f);
    EXPECT_FALSE(player().CanMove());
    EXPECT_EQ(Time::timeScale(), 0);

    Run(1.5f);  // real time runs on under the stopped game
    EXPECT_FALSE(player().CanMove());
    EXPECT_EQ(callbacks, 0);

    Run(1);
    EXPECT_TRUE(player().CanMove());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace lifetrail::test
