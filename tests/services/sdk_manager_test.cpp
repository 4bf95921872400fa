/*
 * Checks what an SDKManager sends to the outside services as scenes start and end, and how game
 * time behaves when the game is hidden and shown. Launch builds a scene of a given role around the
 * manager; the tests then raise events or notify the social service, and read the result from the
 * launch's journal, the log or the time scale. Tests about progression events launch the Logo role
 * first, because that is what initialises the progression service.
 */
#include "services/analytics/sdk_manager.h"

#include <gtest/gtest.h>

#include "service_launch.h"
#include "services/game_pause.h"
#include "shell/event_manager.h"
#include "shell/game_manager.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"
#include "support/log_capture.h"

namespace lifetrail {
namespace {

// Returns the first parameter of that name, or an empty string if there is none. A parameter that
// holds no string makes std::get throw.
std::string Text(const RecordedEvent& e, const std::string& name) {
    for (const EventParameter& p : e.parameters)
        if (p.name == name) return std::get<std::string>(p.value);
    return {};
}

class SDKManagerTest : public ::testing::Test {
protected:
    /// A scene of the given role with its SceneSystem, a GameManager and an SDKManager.
    void Launch(SceneTypes role) {
        // The old launch goes first: it has its settings store open in the folder replaced next,
        // and two engines must not overlap.
        launch.reset();
        data = std::make_unique<lt::test::TempDir>();  // each launch starts with an empty journal
        launch = std::make_unique<test::ServiceLaunch>(*data);
        // Inactive until the role is set, so that SceneSystem does not wake with the wrong one.
        auto& system = GameObject::Create("SceneSystem", nullptr, false);
        system.AddComponent<SceneSystem>().sceneType = role;
        system.SetActive(true);
        gameManager = &GameObject::Create("GameManager").AddComponent<GameManager>();
        GameObject::Create("SDK").AddComponent<SDKManager>();
        launch->Step(3);
    }
    // Leaves out the service's other events, such as "initialize" from a Logo launch, so the tests
    // can expect exactly one entry.
    std::vector<RecordedEvent> Progression() const {
        std::vector<RecordedEvent> events;
        for (RecordedEvent& e : launch->Sent("progression"))
            if (e.name == "progression") events.push_back(std::move(e));
        return events;
    }

    std::unique_ptr<lt::test::TempDir> data;
    lt::test::LogCapture log;
    std::unique_ptr<test::ServiceLaunch> launch;
    // Belongs to the launch's engine and dangles once `launch` is reset.
    GameManager* gameManager = nullptr;

    ~SDKManagerTest() override { launch.reset(); }
};

TEST(SDKManagerNameTest, LevelNamesHaveAtLeastThreeDigits) {
    const std::pair<int, const char*> cases[] = {{7, "Level_007"}, {12, "Level_012"}, {123, "Level_123"},
                                                 {1234, "Level_1234"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(SDKManager::ProgressionLevelName(level), name);
}

TEST_F(SDKManagerTest, LogoSceneStartsTheServicesInOrder) {
    Launch(SceneTypes::Logo);
    std::vector<std::string> started;
    for (const RecordedEvent& e : ReadRecordedEvents(launch->services->journal().File()))
        started.push_back(e.service + "." + e.name);
    const std::vector<std::string> expected{"social.init", "social.activate_app", "progression.initialize",
                                            "attribution.start", "progression.tracking_authorization"};
    // This loop checks presence. A missing attribution event would give end() and still pass the
    // comparison below, so both checks are needed.
    for (const std::string& step : expected)
        EXPECT_NE(std::find(started.begin(), started.end(), step), started.end()) << step;
    const auto initialize = std::find(started.begin(), started.end(), "progression.initialize");
    const auto attribution = std::find(started.begin(), started.end(), "attribution.start");
    EXPECT_LT(initialize, attribution);
    const RecordedEvent init = launch->Sent("progression").front();
    EXPECT_EQ(Text(init, "build"), "1.6");
}

TEST_F(SDKManagerTest, LevelSceneStartSendsProgressionStart) {
    Launch(SceneTypes::Logo);  // initialises the progression service
    // Set after Launch, which installs a new settings store and would leave an earlier value
    // behind.
    PreferenceManager::SetCurrentLevel(7);
    EventManager::SceneStartEvent();
    const auto events = Progression();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Text(events[0], "status"), "Start");
    EXPECT_EQ(Text(events[0], "part1"), "Level_007");
    EXPECT_TRUE(log.Contains("Event Debug Level Start Order_007"));
}

struct EndCase {
    bool didWin, isRestart, isFailPass;
    const char* status;
    const char* level;  // the level just played, with "CurrentLevel" at 8
    const char* line;
};

// CurrentLevel is 8 in each case. A win or a passed fail without restart has already moved it on,
// so the level played is 8 - 1 = 7; a restart leaves it at the level played, 8.
TEST_F(SDKManagerTest, LevelSceneEndReportsTheLevelJustPlayed) {
    const EndCase cases[] = {
        {true, false, false, "Complete", "Level_007", "Event Debug Level Win Order_007"},   // next: already 8
        {true, true, false, "Complete", "Level_008", "Event Debug Level Win Order_008"},    // restart
        {false, false, true, "Fail", "Level_007", "Event Debug Level Fail Order_007"},      // next, failed but passed
        {false, false, false, "Fail", "Level_008", "Event Debug Level Fail Order_008"},     // restart after a fail
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.line);
        // A new launch per case keeps an earlier win and its events out of the next one.
        Launch(SceneTypes::Logo);
        PreferenceManager::SetCurrentLevel(8);
        if (c.didWin) EventManager::WinEvent();
        gameManager->isRestart = c.isRestart;
        gameManager->isFailPass = c.isFailPass;
        EventManager::SceneEndEvent();
        const auto events = Progression();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(Text(events[0], "status"), c.status);
        EXPECT_EQ(Text(events[0], "part1"), c.level);
        // The log is shared by the cases, which works because each expects a different line.
        EXPECT_TRUE(log.Contains(c.line));
        launch.reset();
    }
}

// Shown again while an ad holds the game: time stays stopped until the ad closes too.
TEST_F(SDKManagerTest, GameShownAgainDoesNotRestartTimeUnderAnAd) {
    Launch(SceneTypes::Game);
    launch->services->social.NotifyGameShown(false);
    launch->Step(1);
    EXPECT_EQ(Time::timeScale(), 0);
    // Now two reasons hold the game. Showing it again lifts just one, so time stays at 0 until the
    // interstitial's hold is released as well.
    GamePause::Hold(PauseReason::Interstitial);
    launch->services->social.NotifyGameShown(true);
    launch->Step(1);
    EXPECT_EQ(Time::timeScale(), 0);
    GamePause::Release(PauseReason::Interstitial);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SDKManagerTest, DisabledManagerSendsNothing) {
    // With the progression service initialised, the silence below comes from the disabled manager.
    Launch(SceneTypes::Logo);
    SceneInstance<SDKManager>::Find()->SetEnabled(false);
    EventManager::SceneStartEvent();
    EXPECT_TRUE(Progression().empty());
}

}  // namespace
}  // namespace lifetrail
