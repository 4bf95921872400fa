/*
 * Runs the interstitial manager on simulated ads and checks when an ad is shown or refused, what
 * happens to game time meanwhile, and that the caller's callback runs once. A test first calls
 * Launch, which builds the scene from text, subscribes to the start and fail events and lets an ad
 * load. Play then passes game time at a chosen level, and the ad is requested through AskAndWait
 * or directly from the manager. Results are read from the shared event counters, the clock and the
 * recorded service events.
 */
#include "services/ads/interstitial_ad_manager.h"
#include "services/ads/interstitial_counter_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/scene_loader.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "service_launch.h"
#include "shell/preference_manager.h"

namespace lifetrail {
namespace {

// The manager (renewal 10 s, countdown as given, from level 2) and the countdown panel.
std::string AdScene(int countdown) {
    // The panel's container path has to match the object names below it, and Launch looks for
    // "Box" by name as well. The label for the countdown is not part of this text; Launch adds it.
    return R"({ "objects": [
        { "name": "Ads", "components": [ { "type": "InterstitialAdManager", "_adRenewalTime": 10,
          "_timeBeforeAdStart": )" +
           std::to_string(countdown) + R"(, "_minimumLevelForInterstitials": 2 } ] },
        { "name": "Counter", "components": [ { "type": "InterstitialCounterPanel", "_container": "Counter/Box" } ],
          "children": [ { "name": "Box" } ] } ] })";
}

class InterstitialTest : public ::testing::Test {
protected:
    void Launch(int countdown = 3, const std::function<void(ServicesSettings&)>& configure = {}) {
        launch = std::make_unique<test::ServiceLaunch>(data, [&](ServicesSettings& s) {
            s.testAds.headlessShowSeconds = 5;
            // Runs after the default above, so a test can override any of the settings.
            if (configure) configure(s);
        });
        PreparedScene prepared = PrepareSceneFromText("ads", AdScene(countdown), "level05");
        Activate(prepared);
        // A failed ASSERT leaves only Launch, not the test that called it.
        ASSERT_NE(FindFirstObjectByType<InterstitialCounterPanel>(), nullptr);
        GameObject* box = nullptr;
        Engine::Current().ForEachObject([&](GameObject& o) {
            // The returned value keeps the search going while no box is found and stops it at the
            // first one.
            if (o.name() == "Box") box = &o;
            return box == nullptr;
        });
        auto& label = GameObject::CreateWith<RectTransform>("Label", &box->transform());
        text = &label.AddComponent<Text>();
        container = box;
        manager = SceneInstance<InterstitialAdManager>::Find();
        InterstitialAdManager::OnInterstitialStart.Add(&CountStart);
        InterstitialAdManager::OnInterstitialFail.Add(&CountFail);
        // The counters are static and outlive a launch, so a test that launches several times has
        // to start each round from zero.
        starts = fails = 0;
        launch->Step(20);  // the first interstitial loads
    }
    static void CountStart() { ++starts; }
    static void CountFail() { ++fails; }

    /// Plays `seconds` of game time at level `level`.
    void Play(int level, float seconds) {
        // The level is set before time passes because the ad timer grows only from the start level
        // on.
        PreferenceManager::SetCurrentLevel(level);
        // Rounds to the nearest step: 10.5 s is 525 steps of 0.02 s, and cutting a quotient that
        // lands just below 525 would lose one.
        launch->Step(static_cast<int>(std::lround(seconds / 0.02f)));
    }
    /// Asks for an ad and steps until the callback ran; the number of callback runs.
    int AskAndWait(bool waitBeforeShow) {
        int calls = 0;
        manager->ShowInterstitial([&] { ++calls; }, waitBeforeShow);
        // Up to 1000 steps, or 20 s, which leaves room for a 3 s countdown and the 5 s ad.
        launch->StepUntil([&] { return calls > 0; }, 1000);
        launch->Step(400);  // a second run would come by now
        return calls;
    }

    // Static because the event handlers are plain static functions with no fixture object to write
    // to.
    static inline int starts = 0, fails = 0;
    lt::test::TempDir data;
    std::unique_ptr<test::ServiceLaunch> launch;
    InterstitialAdManager* manager = nullptr;
    GameObject* container = nullptr;
    Text* text = nullptr;
};

struct RuleCase {
    int level;
    float secondsPlayed;
    bool shown;
};

// Shown only after the renewal time of game time at a level from the start level on; the timer
// does not grow below it. The callback runs exactly once either way.
TEST_F(InterstitialTest, TimerAndStartLevelDecide) {
    // Level 1 is below the start level however long it is played, 5 s is short of the 10 s renewal
    // time, and the last two cases satisfy both rules.
    const RuleCase cases[] = {{1, 40, false}, {2, 5, false}, {2, 10.5f, true}, {3, 12, true}};
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " after " + std::to_string(c.secondsPlayed));
        Launch();
        Play(c.level, c.secondsPlayed);
        if (c.level < 2) {
            EXPECT_FLOAT_EQ(manager->TimeSinceLastAd(), 0);
        }
        EXPECT_EQ(AskAndWait(false), 1);
        EXPECT_EQ(starts, c.shown ? 1 : 0);
        EXPECT_EQ(fails, c.shown ? 0 : 1);
        EXPECT_EQ(Time::timeScale(), 1);
        // Assigning a new launch would build it while the old one still exists, so the old engine
        // and services are taken down first.
        launch.reset();
    }
}

TEST_F(InterstitialTest, TimeIsFrozenWhileTheAdShowsAndTheIntervalRestartsAfter) {
    Launch();
    Play(2, 11);
    int calls = 0;
    manager->ShowInterstitial([&] { ++calls; }, false);
    // Time stops within the call itself, before any frame has run.
    EXPECT_EQ(Time::timeScale(), 0);
    launch->Step(100);  // 2 s real time into the 5 s ad
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(manager->TimeSinceLastAd(), 0);
    ASSERT_TRUE(launch->StepUntil([&] { return calls == 1; }));
    EXPECT_EQ(Time::timeScale(), 1);
    // A second segment change soon after is refused: the interval starts again.
    Play(2, 5);
    // Only 5 of the 10 s have passed, so the request is refused. The caller still gets its
    // callback, or it would wait forever.
    EXPECT_EQ(AskAndWait(true), 1);
    EXPECT_EQ(fails, 1);
}

TEST_F(InterstitialTest, CountdownShowsAdInThreeTwoOneOneSecondApart) {
    Launch(3);
    Play(2, 11);
    std::vector<std::pair<std::string, double>> shown;  // label text and game time it appeared
    // An empty callback is allowed.
    manager->ShowInterstitial(nullptr, true);
    EXPECT_TRUE(container->activeSelf());
    const double begin = Time::timeAsDouble();
    // Ends when the ad starts. The 10 s limit keeps the test from hanging if it never does.
    while (starts == 0 && Time::timeAsDouble() - begin < 10) {
        // Notes a label only when it differs from the last one, which leaves one entry per text
        // with the moment it appeared.
        if (shown.empty() || shown.back().first != text->text()) shown.emplace_back(text->text(), Time::timeAsDouble() - begin);
        launch->Step(1);
    }
    ASSERT_EQ(shown.size(), 3u);
    const char* expected[] = {"AD IN 3...", "AD IN 2...", "AD IN 1..."};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].first, expected[i]);
        // The labels are due at 0, 1 and 2 s. The tolerance allows for one step of 0.02 s.
        EXPECT_NEAR(shown[i].second, i, 0.03);
    }
    EXPECT_NEAR(Time::timeAsDouble() - begin, 3, 0.03);
    EXPECT_FALSE(container->activeSelf());
    // Time ran during the countdown, as the moments above show, and stops only with the ad.
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(InterstitialTest, NoCountdownWhenItsLengthIsZero) {
    Launch(0);
    Play(2, 11);
    manager->ShowInterstitial(nullptr, true);
    // Without a countdown the ad starts inside the call, with no step in between.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(InterstitialTest, NothingLoadedRefusesAtOnceAndLoadsBackOffUpToSixtyFourSeconds) {
    Launch(3, [](ServicesSettings& s) { s.testAds.fillRate = 0; });
    // After the n-th failure in a row the next load starts 2^min(6, n) s later (and fails 0.1 s
    // after that).
    std::vector<std::pair<int, double>> failures;  // retry count and game time it was reached
    // Nine failures need about 320 s at most: 2 + 4 + 8 + 16 + 32 = 62, then up to four waits of
    // 64. The 500 s limit matters only if the retries stop.
    while (failures.size() < 9 && Time::timeAsDouble() < 500) {
        const int before = manager->RetryAttempt();
        launch->Step(1, 0.05f);
        if (manager->RetryAttempt() != before) failures.emplace_back(manager->RetryAttempt(), Time::timeAsDouble());
    }
    ASSERT_EQ(failures.size(), 9u);
    for (std::size_t i = 0; i + 1 < failures.size(); ++i) {
        const int attempt = failures[i].first;
        EXPECT_EQ(failures[i + 1].first, attempt + 1);
        // After failure 3 the next one comes 8 + 0.1 = 8.1 s later; after failure 7 the exponent
        // stays at 6, which gives 64.1 s. The tolerance covers a step of 0.05 s.
        EXPECT_NEAR(failures[i + 1].second - failures[i].second, std::pow(2.0, std::min(6, attempt)) + 0.1, 0.06)
            << "after failure " << attempt;
    }
    EXPECT_GE(failures.back().first, 8);  // reached the 64 s cap and stayed there

    Play(2, 11);
    // Timer and level would both allow an ad here, so the refusal comes from having none loaded.
    EXPECT_EQ(AskAndWait(false), 1);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(fails, 1);
}

TEST_F(InterstitialTest, FailedDisplayRunsTheCallbackOnceAndRestartsTime) {
    Launch(0, [](ServicesSettings& s) { s.testAds.displayFailureRate = 1; });
    Play(2, 11);
    EXPECT_EQ(AskAndWait(false), 1);
    // The start event is raised even though the display then fails.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Time::timeScale(), 1);
    // AskAndWait plays about 8 s more after the failure. A timer that had not restarted would
    // stand near 19 s, so a value below 10 proves the restart.
    EXPECT_LT(manager->TimeSinceLastAd(), 10);
}

TEST_F(InterstitialTest, ShownAdIsReportedToAttributionAndRevenue) {
    Launch(0);
    launch->services->attribution.Start({"abcdef123456", AttributionEnvironment::Sandbox, {}, true});
    Play(2, 11);
    EXPECT_EQ(AskAndWait(false), 1);
    int tracked = 0, revenue = 0;
    for (const RecordedEvent& e : launch->Sent("attribution")) {
        // Each comparison adds 0 or 1, so the sums count the matching records and a double report
        // would show as 2.
        tracked += e.name == "event" && e.line.find("\"int123\"") != std::string::npos;
        revenue += e.name == "ad_revenue" && e.line.find("\"0123456789abcdef\"") != std::string::npos;
    }
    EXPECT_EQ(tracked, 1);
    EXPECT_EQ(revenue, 1);
    int adRevenue = 0;
    for (const RecordedEvent& e : launch->Sent("analytics")) adRevenue += e.name == "AdRevenue";
    EXPECT_EQ(adRevenue, 0);  // no remote-configuration object in this scene
}

TEST_F(InterstitialTest, SecondCopyDestroysItselfAndTheFirstSurvives) {
    Launch();
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
    Ref<InterstitialAdManager> first = manager;
    Ref<InterstitialAdManager> second = &GameObject::Create("Ads2").AddComponent<InterstitialAdManager>();
    launch->Step(1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    // The persistent scene is kept when levels change, so the manager and its timer carry on from
    // one level to the next.
    EXPECT_EQ(&first->gameObject().scene(), &launch->engine.persistentScene());
}

}  // namespace
}  // namespace lifetrail
