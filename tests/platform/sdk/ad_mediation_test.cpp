/*
 * Runs ad loads, shows and banners in simulated time and compares the events that come out, in
 * order, with the expected list. The fixture owns the engine, journal and clock and steps frames
 * of half a second, calling Poll in each, because events are delivered only from Poll. A test
 * normally builds an initialised mediation, subscribes a listener, loads, runs frames until the ad
 * is ready, shows it and runs on. Settings such as fill rate, latency and reward timing choose the
 * outcome.
 */
#include "platform/sdk/ad_mediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/service_clock.h"
#include "support/scene_driver.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

const std::string kUnit = "0123456789abcdef";

// Subscribes to one full-screen format the way a game component does and writes each event.
class AdListener : public Component {
public:
    // Events in order of arrival. The list is never cleared, so a comparison covers everything
    // since Listen, including repeated or unexpected events.
    std::vector<std::string> trace;
    // Works for any full-screen format, so the rewarded and interstitial tests share it. It has to
    // run before the first Load or Show whose events a test wants to see.
    void Listen(FullScreenAds& ads) {
        ads.OnAdLoadedEvent.Add(this, &AdListener::Loaded);
        ads.OnAdLoadFailedEvent.Add(this, &AdListener::LoadFailed);
        ads.OnAdDisplayedEvent.Add(this, &AdListener::Displayed);
        ads.OnAdDisplayFailedEvent.Add(this, &AdListener::DisplayFailed);
        ads.OnAdClickedEvent.Add(this, &AdListener::Clicked);
        ads.OnAdHiddenEvent.Add(this, &AdListener::Hidden);
        ads.OnAdRevenuePaidEvent.Add(this, &AdListener::Revenue);
        ads.OnAdReceivedRewardEvent.Add(this, &AdListener::Reward);
    }
    void Loaded(const std::string&, const AdInfo&) { trace.push_back("loaded"); }
    void LoadFailed(const std::string&, const AdErrorInfo& e) { trace.push_back("load failed " + std::to_string(e.code)); }
    void Displayed(const std::string&, const AdInfo&) { trace.push_back("displayed"); }
    void DisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&) { trace.push_back("display failed"); }
    void Clicked(const std::string&, const AdInfo&) { trace.push_back("clicked"); }
    void Hidden(const std::string&, const AdInfo&) { trace.push_back("hidden"); }
    // A show without a placement leaves "revenue " with a trailing space, and the tests below
    // expect exactly that text.
    void Revenue(const std::string&, const AdInfo& ad) { trace.push_back("revenue " + ad.placement); }
    void Reward(const std::string&, const AdReward& r, const AdInfo&) { trace.push_back("reward " + r.label); }
};

class AdMediationTest : public ::testing::Test {
protected:
    // Initialises at once, since loads made before that fail. The test for that failure builds its
    // own AdMediation instead of calling this.
    std::unique_ptr<AdMediation> Make(TestAdsSettings settings) {
        auto ads = std::make_unique<AdMediation>(settings, journal, clock);
        ads->Initialize("key");
        return ads;
    }
    // The frame count is cut to a whole number: 2 seconds make 4 frames and 2.5 make 5, while
    // anything under half a second makes none.
    void Run(AdMediation& ads, float seconds) {
        test::StepFrames(engine, static_cast<int>(seconds / 0.5f), 0.5f, [&] { ads.Poll(); });
    }

    // Members are built in this order and destroyed in reverse. The engine has to exist before the
    // listener's game object is created, and the directory before the journal whose file lies in
    // it.
    Engine engine;
    test::TempDir data;
    ServiceClock clock{1'700'000'000};
    EventJournal journal{EventJournalFile(data.Path())};
    AdListener& listener = GameObject::Create("listener").AddComponent<AdListener>();
};

// ---- Rewarded: every order of the reward against hidden ------------------------------------

struct RewardCase {
    const char* name;
    RewardTiming timing;
    double delayAfterHidden;
    double headlessShow;  // shorter than the 5 s ad length: closed early
    std::vector<std::string> trace;
};
// A failing case names itself, not its bytes.
void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

class RewardOrder : public AdMediationTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardOrder, TraceOfOneShow) {
    const RewardCase& c = GetParam();
    TestAdsSettings settings;
    settings.rewardTiming = c.timing;
    settings.rewardAfterHiddenDelaySeconds = c.delayAfterHidden;
    settings.headlessShowSeconds = c.headlessShow;
    auto ads = Make(settings);
    listener.Listen(ads->rewarded);

    ads->rewarded.Load(kUnit);
    Run(*ads, 2);
    ASSERT_TRUE(ads->rewarded.IsReady(kUnit));
    ads->rewarded.Show(kUnit, "revive");
    // Show uses the ad up at once, before any further Poll.
    EXPECT_FALSE(ads->rewarded.IsReady(kUnit));
    // Ten seconds outlast the longest case, which is 5 of showing plus a reward delay of 2.
    Run(*ads, 10);
    EXPECT_EQ(listener.trace, c.trace);
}

using V = std::vector<std::string>;
// The two cases with the reward after hidden expect the same trace, because a trace holds order
// and not time; the next test checks the delay itself. The case closed at 3 of 5 seconds earns no
// reward but is still paid as revenue.
INSTANTIATE_TEST_SUITE_P(
    Sdk, RewardOrder,
    ::testing::Values(
        RewardCase{"before_hidden", RewardTiming::BeforeHidden, 0, 5, V{"loaded", "displayed", "revenue revive", "reward coins", "hidden"}},
        RewardCase{"after_hidden", RewardTiming::AfterHidden, 0, 5, V{"loaded", "displayed", "revenue revive", "hidden", "reward coins"}},
        RewardCase{"late_after_hidden", RewardTiming::AfterHidden, 2, 5, V{"loaded", "displayed", "revenue revive", "hidden", "reward coins"}},
        RewardCase{"never", RewardTiming::Never, 0, 5, V{"loaded", "displayed", "revenue revive", "hidden"}},
        RewardCase{"closed_early", RewardTiming::BeforeHidden, 0, 3, V{"loaded", "displayed", "revenue revive", "hidden"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMediationTest, ALateRewardArrivesInALaterFrameThanHidden) {
    TestAdsSettings settings;
    settings.rewardTiming = RewardTiming::AfterHidden;
    settings.rewardAfterHiddenDelaySeconds = 2;
    auto ads = Make(settings);
    listener.Listen(ads->rewarded);
    ads->rewarded.Load(kUnit);
    Run(*ads, 2);
    ads->rewarded.Show(kUnit);
    // The ad hides about 5 seconds after the show and the reward is due about 2 later. At 6
    // seconds hidden is therefore the last event, and at 8 the reward has followed.
    Run(*ads, 6);
    EXPECT_EQ(listener.trace.back(), "hidden") << "the game must wait past hidden before deciding 'no reward'";
    Run(*ads, 2);
    EXPECT_EQ(listener.trace.back(), "reward coins");
}

// ---- Loading, display failures, clicks -----------------------------------------------------

TEST_F(AdMediationTest, NoFillFailsTheLoadAfterTheLatency) {
    TestAdsSettings settings;
    // A rate of 0 makes every load fail, but the failure still waits for the latency: nothing has
    // arrived after 2.5 seconds, and code 204 is there after 3.5.
    settings.fillRate = 0;
    settings.loadLatencySeconds = 3;
    auto ads = Make(settings);
    listener.Listen(ads->interstitial);
    ads->interstitial.Load(kUnit);
    Run(*ads, 2.5f);
    EXPECT_TRUE(listener.trace.empty());
    Run(*ads, 1);
    EXPECT_EQ(listener.trace, V{"load failed 204"});
    EXPECT_FALSE(ads->interstitial.IsReady(kUnit));
}

TEST_F(AdMediationTest, ShowingWithNothingReadyOrAFailedDisplayGivesOnlyDisplayFailed) {
    TestAdsSettings settings;
    settings.displayFailureRate = 1;
    auto ads = Make(settings);
    listener.Listen(ads->interstitial);
    ads->interstitial.Show(kUnit);  // nothing loaded
    ads->interstitial.Load(kUnit);
    Run(*ads, 2);
    ads->interstitial.Show(kUnit);
    Run(*ads, 10);
    // The first entry comes from the show with nothing loaded. Neither failure brings displayed,
    // revenue or hidden.
    EXPECT_EQ(listener.trace, (V{"display failed", "loaded", "display failed"}));
    EXPECT_FALSE(ads->interstitial.IsReady(kUnit)) << "a failed display uses the ad up";
}

TEST_F(AdMediationTest, LoadsBeforeInitialisationFail) {
    AdMediation ads(TestAdsSettings{}, journal, clock);
    listener.Listen(ads.interstitial);
    ads.interstitial.Load(kUnit);
    Run(ads, 2);
    EXPECT_EQ(listener.trace, V{"load failed -1"});
}

TEST_F(AdMediationTest, TheSameSeedGivesTheSameFills) {
    // Makes 16 loads on a new mediation with the given seed and writes 1 for a fill and 0 for
    // none.
    auto fills = [&](std::uint32_t seed) {
        TestAdsSettings settings;
        settings.seed = seed;
        settings.fillRate = 0.5;
        auto ads = Make(settings);
        std::string pattern;
        for (int i = 0; i < 16; ++i) {
            ads->interstitial.Load(kUnit);
            Run(*ads, 1.5f);
            pattern += ads->interstitial.IsReady(kUnit) ? '1' : '0';
            // A filled ad is shown and run past its 5 second length, so the next load starts with
            // none ready and its result is its own.
            if (ads->interstitial.IsReady(kUnit)) {
                ads->interstitial.Show(kUnit);
                Run(*ads, 6);
            }
        }
        return pattern;
    };
    const std::string first = fills(7);
    // The engine has already run all the frames of the first call, so equal patterns show that the
    // fills do not depend on how long it has been running.
    EXPECT_EQ(fills(7), first);
    // A pattern of one repeated digit would match itself whatever the seed, so both results have
    // to occur.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

// A presenter that holds the ad until the test closes it, as a windowed close button would.
class HeldPresenter : public AdPresenter {
public:
    std::function<void(FullScreenAdClosed)> close;
    // Keeps the callback without calling it, so the ad stays open until the test calls close.
    void ShowFullScreen(const AdInfo&, double, std::function<void(FullScreenAdClosed)> closed) override { close = closed; }
    void ShowBanner(const AdInfo&, BannerPosition, Color) override {}
    void HideBanner(const AdInfo&) override {}
};

TEST_F(AdMediationTest, APresenterDecidesWhenTheAdClosesAndWhetherItWasWatched) {
    auto ads = Make(TestAdsSettings{});
    HeldPresenter presenter;
    ads->SetPresenter(&presenter);
    listener.Listen(ads->rewarded);
    ads->rewarded.Load(kUnit);
    Run(*ads, 2);
    ads->rewarded.Show(kUnit);
    Run(*ads, 60);
    EXPECT_EQ(listener.trace.back(), "revenue ") << "nothing closes it but the presenter";
    ASSERT_TRUE(presenter.close);
    // Closing only records the outcome. The next Poll reports the tap as clicked before hidden,
    // and 4 of 5 seconds watched earns no reward.
    presenter.close({4.0, true});  // tapped, closed before the 5 s length
    EXPECT_EQ(listener.trace.back(), "revenue ") << "events come from Poll only";
    Run(*ads, 1);
    EXPECT_EQ(listener.trace, (V{"loaded", "displayed", "revenue ", "clicked", "hidden"}));
}

// ---- Banner --------------------------------------------------------------------------------

TEST_F(AdMediationTest, BannerShowsRefreshesAndReportsItsHeight) {
    TestAdsSettings settings;
    settings.bannerRefreshSeconds = 10;
    auto ads = Make(settings);
    std::vector<std::string> trace;
    // The handlers are plain function pointers, made from lambdas by the unary plus, and cannot
    // capture the local trace. They reach it through this static pointer.
    static std::vector<std::string>* sink;
    sink = &trace;
    ads->banner.OnAdLoadedEvent.Add(+[](const std::string&, const AdInfo&) { sink->push_back("loaded"); });
    ads->banner.OnAdRevenuePaidEvent.Add(+[](const std::string&, const AdInfo&) { sink->push_back("revenue"); });
    ads->banner.OnAdExpandedEvent.Add(+[](const std::string&, const AdInfo&) { sink->push_back("expanded"); });
    ads->banner.OnAdCollapsedEvent.Add(+[](const std::string&, const AdInfo&) { sink->push_back("collapsed"); });

    ads->banner.Create(kUnit, BannerPosition::BottomCenter);
    ads->banner.SetBackgroundColor(kUnit, Color(1, 1, 1));
    // At this width the adaptive height is at its upper bound of 90. Turning the adaptive
    // parameter off gives the fixed height of 50.
    EXPECT_FLOAT_EQ(ads->banner.Height(kUnit, 1080), 90);
    ads->banner.SetExtraParameter(kUnit, "adaptive_banner", "false");
    EXPECT_FLOAT_EQ(ads->banner.Height(kUnit, 1080), 50);
    ads->banner.Show(kUnit);
    ads->banner.StartAutoRefresh(kUnit);
    Run(*ads, 2);
    EXPECT_EQ(trace, (V{"loaded", "revenue"}));
    // The total is now 12 seconds, enough for one refresh at an interval of 10 and too short for a
    // second.
    Run(*ads, 10);
    EXPECT_EQ(trace, (V{"loaded", "revenue", "loaded", "revenue"})) << "one refresh, paid while on screen";
    // The 3 is how long the banner stays expanded in seconds: it is still open after 1 and has
    // collapsed after 4.
    ads->banner.Click(kUnit, 3);
    Run(*ads, 1);
    EXPECT_EQ(trace.back(), "expanded");
    Run(*ads, 3);
    EXPECT_EQ(trace.back(), "collapsed");
}

TEST(AdaptiveBannerHeight, FollowsTheWidthWithinItsBounds) {
    EXPECT_FLOAT_EQ(AdaptiveBannerHeight(200), 50);
    EXPECT_FLOAT_EQ(AdaptiveBannerHeight(320), 50);
    // The heights fit 50/320 of the width, held between 50 and 90: 448 gives 70, while 200 would
    // give 31.25 and is raised to 50, and 2000 would give 312.5 and is cut to 90.
    EXPECT_FLOAT_EQ(AdaptiveBannerHeight(448), 70);
    EXPECT_FLOAT_EQ(AdaptiveBannerHeight(2000), 90);
}

}  // namespace
}  // namespace lt
