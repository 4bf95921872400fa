/*
 * Drives the connection checker against a local fault server and observes three effects of a
 * check: the reported result, the no-connection overlay and the time scale. A check either settles
 * at once, when the device counts as unreachable, or sends a probe whose answer arrives some steps
 * later. The fixture collects results through a static callback, and Probe steps the engine until
 * a new one appears. Time is shared with other holders through GamePause, so one test also holds
 * the game for an interstitial.
 */
#include "services/connectivity/internet_connection_checker.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/fault_server.h"
#include "service_launch.h"
#include "services/game_pause.h"
#include "services/outside_services.h"

namespace lifetrail {
namespace {

class InternetConnectionCheckerTest : public ::testing::Test {
protected:
    // One server serves the whole suite, so its request counts carry over from test to test; a
    // test that counts requests needs a path of its own.
    static void SetUpTestSuite() { server = new lt::test::FaultServer(); }
    static void TearDownTestSuite() { delete server; }
    static lt::test::FaultServer* server;

    InternetConnectionCheckerTest() : launch(data) {
        overlay = &GameObject::Create("NoConnection", nullptr, false);
        // The object stays inactive until the overlay, reachability, timeout and listener are set,
        // so the checker first runs fully configured.
        auto& object = GameObject::Create("InternetChecker", nullptr, false);
        checker = &object.AddComponent<InternetConnectionChecker>();
        checker->NoConnectionCanvas = overlay;
        checker->ReachabilityOverride = "reachable";
        checker->ProbeTimeoutSeconds = 5;
        checker->OnConnectionCheckFinished.Add(&Results);
        // The list is static because the callback has no fixture to write to, so leftovers from an
        // earlier test are dropped here.
        results.clear();
        object.SetActive(true);
        launch.Step(1);
    }
    static void Results(bool connected) { results.push_back(connected); }
    /// Probes and steps until the result is in; the overlay and time scale as they stand then.
    bool Probe(const std::string& address) {
        checker->ConnectionCheckingAddress = address;
        // Waiting for growth rather than for a fixed size lets a test probe several times in a
        // row.
        const std::size_t before = results.size();
        checker->CheckConnection();
        EXPECT_TRUE(launch.StepUntil([&] { return results.size() > before; }));
        return checker->IsConnectedToInternet;
    }

    static inline std::vector<bool> results;
    lt::test::TempDir data;
    test::ServiceLaunch launch;
    GameObject* overlay = nullptr;
    InternetConnectionChecker* checker = nullptr;
};
lt::test::FaultServer* InternetConnectionCheckerTest::server = nullptr;

TEST_F(InternetConnectionCheckerTest, ReachableServerHidesOverlayAndKeepsTimeRunning) {
    // The overlay starts out visible, so the check has to hide it and cannot pass by leaving it
    // alone.
    overlay->SetActive(true);
    EXPECT_TRUE(Probe(server->Url("/echo/ok")));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(InternetConnectionCheckerTest, FailedProbesShowOverlayAndFreezeTime) {
    lt::test::RefusedPort closed;
    const std::string failing[] = {closed.Url("/"), server->Url("/missing"),
                                   server->Url("/not-http")};
    for (const std::string& address : failing) {
        SCOPED_TRACE(address);
        // A good probe before each failing one clears the overlay and the hold on time, so each
        // address has to bring both back by itself.
        ASSERT_TRUE(Probe(server->Url("/echo/ok")));
        EXPECT_FALSE(Probe(address));
        EXPECT_TRUE(overlay->activeSelf());
        EXPECT_EQ(Time::timeScale(), 0);
    }
}

TEST_F(InternetConnectionCheckerTest, UnreachableDeviceShowsOverlayInTheSameFrameWithoutARequest) {
    checker->ReachabilityOverride = "not-reachable";
    checker->ConnectionCheckingAddress = server->Url("/echo/not-asked");
    checker->CheckConnection();
    // No step has run since the call, so the result was delivered from inside CheckConnection.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(checker->IsConnectedToInternet);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    launch.Step(5);
    EXPECT_EQ(server->Requests("/echo/not-asked"), 0);
}

TEST_F(InternetConnectionCheckerTest, RestoredConnectionChangesNothingUntilTheNextCheck) {
    checker->ReachabilityOverride = "not-reachable";
    checker->CheckConnection();
    checker->ReachabilityOverride = "reachable";
    // Changing the reachability alone triggers nothing; only the Probe below clears the overlay
    // and the hold.
    launch.Step(20);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Probe(server->Url("/echo/back")));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

// A connected probe while an interstitial holds the game must not restart time under the ad.
TEST_F(InternetConnectionCheckerTest, ConnectedProbeDoesNotRestartTimeUnderAnAd) {
    GamePause::Hold(PauseReason::Interstitial);
    EXPECT_TRUE(Probe(server->Url("/echo/ok")));
    EXPECT_EQ(Time::timeScale(), 0);
    // Time restarts on this release, so the interstitial was the last remaining hold and the probe
    // left none of its own.
    GamePause::Release(PauseReason::Interstitial);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(InternetConnectionCheckerTest, WithoutItsOwnAddressItProbesTheBuildsBundledFile) {
    const char* source = std::getenv("LIFETRAIL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    lt::BuildSettingsLoad load = lt::LoadBuildSettings(std::filesystem::path(source) / "content" / "build_settings.json");
    // The streamed message is evaluated only when the assertion fails, so errors[0] is not read
    // after a successful load.
    ASSERT_TRUE(load.settings) << load.errors[0];
    UseBuildSettings(*load.settings);
    EXPECT_TRUE(Probe(""));

    // Same settings, but with a probe file that is never written; the failure shows that the
    // address really comes from the build settings.
    lt::BuildSettings missing = *load.settings;
    missing.probeFileRoot = data.Path();
    missing.probeAddress = "file://" + (data / "absent.txt").string();
    UseBuildSettings(missing);
    EXPECT_FALSE(Probe(""));
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(InternetConnectionCheckerTest, OverlappingChecksLetTheLastToFinishDecide) {
    // This check goes out while the device is still reachable and stays pending, so it finishes
    // after the second one: the results arrive as false, then true, and the later one sets the
    // final state.
    checker->ConnectionCheckingAddress = server->Url("/echo/late");
    checker->CheckConnection();
    checker->ReachabilityOverride = "not-reachable";
    checker->CheckConnection();  // finishes at once: disconnected
    EXPECT_TRUE(overlay->activeSelf());
    ASSERT_TRUE(launch.StepUntil([&] { return results.size() == 2; }));
    EXPECT_TRUE(checker->IsConnectedToInternet);
    EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
}  // namespace lifetrail
