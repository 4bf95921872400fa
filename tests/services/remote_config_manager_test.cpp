/*
 * Runs launches of the game's services against a remote configuration and checks the level order
 * and interstitial values a RemoteConfigManager ends up with, and what it leaves in the stored
 * settings. ConfigLaunch sets the address, Run creates the manager and steps the engine until the
 * level order is logged, and the tests then read the manager's fields, the log and the stored
 * keys. Launches share state through the data folder, so tests about later launches open several
 * on one folder, each destroyed before the next starts.
 */
#include "services/config/remote_config_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "service_launch.h"
#include "support/fault_server.h"
#include "support/log_capture.h"

namespace lifetrail {
namespace {

using test::FixtureUrl;
using test::ServiceLaunch;

// Expected when no remote or stored order applies. It is not plain counting order (11 follows 3),
// so a scene or fixture order cannot pass for it.
const std::vector<int> kDefaultOrder{1, 2, 3, 11, 4, 5, 6, 12, 7, 8, 13, 9, 10, 14};

// A launch with the remote configuration answering from `address`.
struct ConfigLaunch : ServiceLaunch {
    // `more` runs after the address is set, so a case can replace the address as well as other
    // settings. Both run inside the base constructor, before the services are built.
    ConfigLaunch(const lt::test::TempDir& data, std::string address,
                 const std::function<void(ServicesSettings&)>& more = {})
        : ServiceLaunch(data, [&](ServicesSettings& s) {
              s.remoteConfig.address = address;
              if (more) more(s);
          }) {}

    /// Creates the manager with a scene-set order and runs until the fetch has been handled.
    RemoteConfigManager& Run(std::vector<int> sceneOrder = {}) {
        // Created inactive so that the scene's order is in place before SetActive(true) lets the
        // manager start.
        auto& object = GameObject::Create("RemoteConfig", nullptr, false);
        auto& manager = object.AddComponent<RemoteConfigManager>();
        manager.NewLevelOrder = sceneOrder;
        object.SetActive(true);
        // The order line is the last one a handled fetch logs. If it never comes, the 200 frames
        // (4 s of game time) run out and `handled` stays false, so callers must check it.
        handled = StepUntil([&] { return log.Contains("New Level Order: "); }, 200);
        return manager;
    }
    std::string StoredOrder() const { return StoredSettings::GetString(RemoteConfigManager::kNewLevelOrderKey); }
    int StoredFlag() const { return StoredSettings::GetInt(RemoteConfigManager::kHasLevelOrderFetchedKey); }

    lt::test::LogCapture log;
    bool handled = false;
};

class RemoteConfigManagerTest : public ::testing::Test {
protected:
    lt::test::TempDir data;
};

TEST_F(RemoteConfigManagerTest, SuccessfulFetchLogsEachStepAndAppliesTheActivatedValues) {
    ConfigLaunch launch(data, FixtureUrl("order_213.json"));
    RemoteConfigManager& manager = launch.Run();
    ASSERT_TRUE(launch.handled);

    std::vector<std::string> lines;
    // Drops lines that begin with "sdk:", so the exact comparison covers the remaining lines and
    // their order. The fetch time expected there is kLaunchEpoch written as a UTC date.
    for (const std::string& line : launch.log.Lines())
        if (line.rfind("sdk:", 0) != 0) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"RemoteConfig configured and ready!", "Fetching data...",
                                               "Fetch completed successfully!",
                                               "Remote data loaded and ready (last fetch time 2023-11-14 22:13:20).",
                                               "New Level Order: 2,1,3"}));
    EXPECT_EQ(manager.dependencyStatus, 0);
    EXPECT_TRUE(manager.isRemoteConfigInitialized);
    EXPECT_EQ(manager.NewLevelOrder, (std::vector<int>{2, 1, 3}));
    // 45 and 2 differ from the defaults of 30 and 1 that a failed first fetch leaves, so they show
    // that the fetched values were applied.
    EXPECT_FLOAT_EQ(manager.InterstitialTimer, 45);
    EXPECT_EQ(manager.InterstitialStartLevel, 2);
}

// The first remote order a device gets stays in force until the remote side allows an upgrade.
// (Reading the values before the activation finished stored the default order on a first launch.)
TEST_F(RemoteConfigManagerTest, FirstRemoteOrderIsStoredAndKeptUntilUpgradeable) {
    {
        // Each block destroys its launch before the next opens the same folder, so only what was
        // stored carries over.
        ConfigLaunch first(data, FixtureUrl("order_213.json"));
        EXPECT_EQ(first.Run().NewLevelOrder, (std::vector<int>{2, 1, 3}));
        EXPECT_EQ(first.StoredFlag(), 1);
        EXPECT_EQ(first.StoredOrder(), "2,1,3");
    }
    {
        ConfigLaunch later(data, FixtureUrl("order_45_locked.json"));
        EXPECT_EQ(later.Run().NewLevelOrder, (std::vector<int>{2, 1, 3}));
        EXPECT_EQ(later.StoredOrder(), "2,1,3");
    }
    {
        ConfigLaunch upgrade(data, FixtureUrl("order_45_upgradeable.json"));
        EXPECT_EQ(upgrade.Run().NewLevelOrder, (std::vector<int>{4, 5}));
        EXPECT_EQ(upgrade.StoredOrder(), "4,5");
    }
    {
        // An order that was already upgraded once, to 4,5, can be replaced again.
        ConfigLaunch again(data, FixtureUrl("order_single.json"));
        EXPECT_EQ(again.Run().NewLevelOrder, (std::vector<int>{7}));
        EXPECT_EQ(again.StoredOrder(), "7");
    }
}

struct FailedFetchCase {
    const char* name;
    std::function<void(ServicesSettings&)> configure;
    const char* statusLine;
};

// "error" replaces the good address, which works because ConfigLaunch applies it last. "throttled"
// keeps the good address but allows no requests, so the fetch is refused; its time is one hour
// after kLaunchEpoch, 22:13:20 becoming 23:13:20.
std::vector<FailedFetchCase> FailedFetchCases() {
    return {
        {"error", [](ServicesSettings& s) { s.remoteConfig.address = FixtureUrl("absent.json"); },
         "Fetch failed for unknown reason"},
        {"throttled", [](ServicesSettings& s) { s.remoteConfig.throttleRequestLimit = 0; },
         "Fetch throttled until 2023-11-14 23:13:20"},
    };
}

// A failed fetch on a first launch: the compiled-in defaults are in force and nothing is stored.
TEST_F(RemoteConfigManagerTest, FailedFetchOnFirstLaunchUsesDefaultsAndStoresNothing) {
    for (const FailedFetchCase& c : FailedFetchCases()) {
        SCOPED_TRACE(c.name);
        lt::test::TempDir fresh;
        ConfigLaunch launch(fresh, FixtureUrl("order_213.json"), c.configure);
        // The scene order 9,9 differs from the defaults, so the check below shows that the
        // defaults replace it.
        RemoteConfigManager& manager = launch.Run({9, 9});
        ASSERT_TRUE(launch.handled);
        EXPECT_TRUE(launch.log.Contains("Fetch encountered an error."));
        EXPECT_TRUE(launch.log.Contains(c.statusLine));
        EXPECT_EQ(manager.NewLevelOrder, kDefaultOrder);
        EXPECT_FLOAT_EQ(manager.InterstitialTimer, 30);
        EXPECT_EQ(manager.InterstitialStartLevel, 1);
        EXPECT_FALSE(StoredSettings::HasKey(RemoteConfigManager::kHasLevelOrderFetchedKey));
        EXPECT_FALSE(StoredSettings::HasKey(RemoteConfigManager::kNewLevelOrderKey));
    }
}

// The service cancels a fetch in flight when the app goes to the background: the manager says
// so, finds the fetch still pending, and the defaults stay in force with nothing stored.
TEST_F(RemoteConfigManagerTest, CanceledFetchIsReportedAndLeavesTheDefaults) {
    // Declared before the launch so that it outlives it. The hanging answer keeps the fetch in
    // flight until the test cancels it.
    lt::test::FaultServer server;
    server.Script("/config.json", lt::test::FaultAnswer(lt::test::FaultKind::Hang));
    ConfigLaunch launch(data, server.Url("/config.json"));
    // Run is not used here: it would wait for the fetch to be handled, and the cancel has to come
    // before that.
    auto& object = GameObject::Create("RemoteConfig");
    RemoteConfigManager& manager = object.AddComponent<RemoteConfigManager>();
    // Waits until the request has reached the server, so that the cancel hits a fetch that is
    // really under way.
    ASSERT_TRUE(launch.StepUntil([&] { return server.Requests("/config.json") == 1; }));
    launch.services->remoteConfig.CancelFetch();
    // Five frames are enough for the cancel to be noticed and too few to sit out the hanging
    // request.
    ASSERT_TRUE(launch.StepUntil([&] { return launch.log.Contains("New Level Order: "); }, 5));
    EXPECT_TRUE(launch.log.Contains("Fetch canceled."));
    EXPECT_TRUE(launch.log.Contains("Latest Fetch call still pending."));
    EXPECT_FALSE(launch.log.Contains("Fetch encountered an error."));
    EXPECT_EQ(manager.NewLevelOrder, kDefaultOrder);
    EXPECT_FALSE(StoredSettings::HasKey(RemoteConfigManager::kNewLevelOrderKey));
}

// A failed fetch on a later launch: the values activated in an earlier launch and the stored
// order stay in force.
TEST_F(RemoteConfigManagerTest, FailedFetchOnLaterLaunchKeepsEarlierRemoteValues) {
    { ConfigLaunch(data, FixtureUrl("order_213.json")).Run(); }
    for (const FailedFetchCase& c : FailedFetchCases()) {
        SCOPED_TRACE(c.name);
        ConfigLaunch launch(data, FixtureUrl("order_213.json"), c.configure);
        RemoteConfigManager& manager = launch.Run();
        // A successful fetch of this address would give the same 2,1,3, so the status line must
        // prove the failure before the values below mean anything.
        ASSERT_TRUE(launch.log.Contains(c.statusLine));
        EXPECT_EQ(manager.NewLevelOrder, (std::vector<int>{2, 1, 3}));
        EXPECT_FLOAT_EQ(manager.InterstitialTimer, 45);
        EXPECT_EQ(manager.InterstitialStartLevel, 2);
        EXPECT_EQ(launch.StoredOrder(), "2,1,3");
    }
}

TEST_F(RemoteConfigManagerTest, UnavailableDependenciesLeaveSceneValuesAndStoreNothing) {
    ConfigLaunch launch(data, FixtureUrl("order_213.json"), [](ServicesSettings& s) { s.remoteConfig.available = false; });
    // The address is good and 3,1 is neither the default nor the fixture's order, so finding it
    // unchanged shows that no configuration was applied.
    RemoteConfigManager& manager = launch.Run({3, 1});
    EXPECT_FALSE(launch.handled);
    ASSERT_EQ(launch.log.Errors().size(), 1u);
    EXPECT_EQ(launch.log.Errors()[0], "Could not resolve all remote config dependencies: 7");
    EXPECT_EQ(manager.dependencyStatus, 7);
    EXPECT_FALSE(manager.isRemoteConfigInitialized);
    EXPECT_EQ(manager.NewLevelOrder, (std::vector<int>{3, 1}));
    EXPECT_FALSE(StoredSettings::HasKey(RemoteConfigManager::kNewLevelOrderKey));
}

// An order with a piece that is not a positive decimal integer is rejected whole: one error line,
// the order in force stays (the default, or the stored one), and the bad text is not stored.
TEST_F(RemoteConfigManagerTest, BadRemoteOrderIsRejectedWhole) {
    // Covers a non-number, empty pieces inside and at the end, zero, signs, a fraction, a leading
    // space and a value too large for a 32-bit int.
    const char* badOrders[] = {"1,x,3", "1,,3", "0,1", "-2,1", "1.5", " 1,2", "2,1,", "", "+3", "99999999999"};
    { ConfigLaunch(data, FixtureUrl("order_213.json")).Run(); }  // stores 2,1,3
    for (const char* bad : badOrders) {
        SCOPED_TRACE(bad);
        for (bool hasStored : {false, true}) {
            lt::test::TempDir fresh;
            // The stored case reuses `data` for each bad order, so 2,1,3 has to survive all the
            // rejections before it. The other case gets a new folder and falls back to the
            // defaults.
            const lt::test::TempDir& folder = hasStored ? data : fresh;
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the launch reads it. Upgrades are allowed in it, so a stored order is kept
            // because of the bad text and not because of a lock.
            std::ofstream(folder / "bad_order.json")
                << R"({"config_level_order": ")" << bad << R"(", "config_can_level_order_upgradeable": true})";
            // The file lies in the test's own folder, so the file root has to move there from the
            // fixtures folder.
            ConfigLaunch launch(folder, "file://" + (folder / "bad_order.json").string(),
                                [&](ServicesSettings& s) { s.remoteConfig.fileRoot = folder.Path(); });
            RemoteConfigManager& manager = launch.Run();
            EXPECT_EQ(launch.log.Errors().size(), 1u);
            EXPECT_EQ(manager.NewLevelOrder, hasStored ? std::vector<int>({2, 1, 3}) : kDefaultOrder);
            EXPECT_EQ(launch.StoredOrder(), hasStored ? "2,1,3" : "");
        }
    }
}

TEST_F(RemoteConfigManagerTest, SecondCopyDestroysItselfAndTheFirstSurvivesSceneLoads) {
    ConfigLaunch launch(data, FixtureUrl("order_213.json"));
    RemoteConfigManager& first = launch.Run();
    auto& copy = GameObject::Create("RemoteConfigCopy");
    // A Ref tests false once its component is destroyed, where a plain pointer would dangle.
    Ref<RemoteConfigManager> second = &copy.AddComponent<RemoteConfigManager>();
    launch.Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneInstance<RemoteConfigManager>::Find(), &first);
    // Being in the persistent scene is what keeps the first manager alive when other scenes load.
    // The single fetch line below shows that the copy started none of its own.
    EXPECT_EQ(&first.gameObject().scene(), &launch.engine.persistentScene());
    EXPECT_EQ(launch.log.Count("Fetching data..."), 1);
}

}  // namespace
}  // namespace lifetrail
