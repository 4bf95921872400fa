// SceneSystem: which scene a level load picks, when the loading scene computes it, the map load.

#include "platform/data/scene_manager.h"
#include "services/config/remote_config_manager.h"
#include "shell/event_manager.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"
#include "shell_fixture.h"

namespace lifetrail::test {
namespace {

// Follows a level load from the raised scene-load event to the scene that becomes active. The
// stored level counter picks a position in the level order, and the entry there names the level.
// Most tests set the counter, make a scene system with its fields already filled in, raise the
// event and step a frame so that the load takes effect. Others cover the loading scene's wait, the
// remote order, and the map load, which runs on a component of the caller's.
class SceneSystemTest : public ShellTest {
protected:
    // Made inactive so that the fields are set before its creation, as a scene file would.
    SceneSystem& MakeSceneSystem(SceneTypes role, std::vector<int> order = {}, bool singleScene = false,
                                 bool loadingScene = false) {
        GameObject& object = GameObject::Create("SceneSystem", nullptr, false);
        auto& system = object.AddComponent<SceneSystem>();
        system.sceneType = role;
        system.LevelOrder = std::move(order);
        system.singleSceneGame = singleScene;
        system.interstitialLoadingScene = loadingScene;
        object.SetActive(true);
        return system;
    }
    std::string ActiveScene() { return SceneManagement().activeSceneName(); }
};

struct OrderCase {
    // Entries are level numbers counted from 1, not build indices, and the counter is a position
    // counted from 1 that wraps. With {3, 1, 2}, counter 2 gives entry 1, "level01"; counter 4
    // wraps to the first entry, 3, "level03".
    std::vector<int> order;
    int currentLevel;
    bool singleScene;
    const char* expectedScene;
    bool expectError;
};

// Build list: logo, loading, map, level01..level03 (build indices 3..5).
const OrderCase kOrderCases[] = {
    {{3, 1, 2}, 1, false, "level03", false},
    {{3, 1, 2}, 2, false, "level01", false},
    {{3, 1, 2}, 3, false, "level02", false},
    {{3, 1, 2}, 4, false, "level03", false},  // wraps
    {{}, 1, false, "level01", false},         // build order
    {{}, 3, false, "level03", false},
    {{}, 4, false, "level01", false},
    {{3, 1, 2}, 2, true, "map", false},       // a single-scene game always goes to index 2
    {{}, 7, true, "map", false},
    {{2, 9}, 2, false, "level02", true},      // 9 names no scene: build order for counter 2
    {{0}, 1, false, "level01", true},         // 0 would be the map
    {{-3}, 3, false, "level03", true},
    {{}, 0, false, "level01", true},          // a counter below 1 plays the first position
};

TEST_F(SceneSystemTest, SceneLoadPicksTheLevelThroughTheOrder) {
    for (const OrderCase& c : kOrderCases) {
        SCOPED_TRACE("currentLevel " + std::to_string(c.currentLevel) + (c.singleScene ? " single" : ""));
        // Cleared before the counter is set, because in the row with counter 0 SetCurrentLevel
        // itself reports the value and stores 1. That line is the one error the row expects.
        log.Clear();
        PreferenceManager::SetCurrentLevel(c.currentLevel);
        MakeSceneSystem(SceneTypes::None, c.order, c.singleScene);
        engine.Step(kFrame);
        EventManager::SceneLoadEvent();
        engine.Step(kFrame);
        EXPECT_EQ(ActiveScene(), c.expectedScene);
        EXPECT_EQ(log.Errors().size(), c.expectError ? 1u : 0u);
        // Leave a bare scene for the next case: the loaded scene's own scene system would answer.
        Scene& bare = engine.CreateScene("bare");
        // Taken before the switch below, after which activeScene() would return the bare scene.
        Scene& loaded = engine.activeScene();
        engine.SetActiveScene(bare);
        engine.UnloadScene(loaded);
    }
}

// Counter 2 picks the second entry, which the message gives by its zero-based index, 1. Levels
// start at build index 3, so the fallback for counter 2 is 3 + 2 - 1 = 4.
TEST_F(SceneSystemTest, BadEntryErrorNamesTheEntryAndTheFallback) {
    PreferenceManager::SetCurrentLevel(2);
    MakeSceneSystem(SceneTypes::None, {2, 9});
    EventManager::SceneLoadEvent();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "shell: SceneSystem: LevelOrder[1] = 9 names no level scene (levels are 1..3); loading build index 4 by "
              "build order");
}

TEST_F(SceneSystemTest, ANewOrderReplacesTheOldOneWhole) {
    auto& system = MakeSceneSystem(SceneTypes::None, {1, 2, 3});
    // Shorter than the old order on purpose: overwriting entry by entry would leave {2, 3, 3}.
    system.SetNewLevelOrder({2, 3});
    EXPECT_EQ(system.LevelOrder, (std::vector<int>{2, 3}));
    system.SetNewLevelOrder({});
    EXPECT_TRUE(system.LevelOrder.empty());
}

// Being registered does not matter for answering: both systems subscribe to the load event, and
// deactivating their objects takes both off it.
TEST_F(SceneSystemTest, TheFirstLiveSceneSystemIsRegisteredAndAllAnswerUntilDisabled) {
    auto& first = MakeSceneSystem(SceneTypes::Map);
    auto& second = MakeSceneSystem(SceneTypes::None);
    EXPECT_EQ(SceneInstance<SceneSystem>::Find(), &first);
    EXPECT_EQ(EventManager::OnSceneLoad.size(), 2u);
    first.gameObject().SetActive(false);
    second.gameObject().SetActive(false);
    EXPECT_TRUE(EventManager::OnSceneLoad.empty());
}

TEST_F(SceneSystemTest, LoadingSceneComputesTheTargetAfterItsWait) {
    PreferenceManager::SetCurrentLevel(1);
    auto& system = MakeSceneSystem(SceneTypes::None, {}, false, true);
    engine.Step(kFrame);
    system.RestartGame();  // starts the 0.5 s wait
    // Three frames make 0.3 s and the one after the change 0.4 s, still short of the 0.5 s wait,
    // so the first scene is still active. A target worked out at the start of the wait would have
    // been level01.
    Steps(3);
    PreferenceManager::SetCurrentLevel(2);  // within the wait: honoured
    Steps(1);
    EXPECT_EQ(ActiveScene(), "Untitled");
    Steps(6);
    EXPECT_EQ(ActiveScene(), "level02");
}

// The authored order would load level03 in both cases, so neither expected scene can come from it.
// With remote {2, 1}, counter 2 picks entry 1, "level01"; with an empty one, build order gives
// "level02".
TEST_F(SceneSystemTest, TheRemoteOrderReplacesTheAuthoredOneOnTheFirstFrame) {
    struct Case {
        std::vector<int> remote;
        const char* expectedScene;
    };
    // Authored [3]; counter 2. An empty remote order falls back to build order.
    for (const Case& c : {Case{{2, 1}, "level01"}, Case{{}, "level02"}}) {
        SCOPED_TRACE(c.expectedScene);
        PreferenceManager::SetCurrentLevel(2);
        // Inactive until its order is set, for the same reason as in MakeSceneSystem.
        GameObject& remoteObject = GameObject::Create("Remote", nullptr, false);
        remoteObject.AddComponent<RemoteConfigManager>().NewLevelOrder = c.remote;
        remoteObject.SetActive(true);
        auto& system = MakeSceneSystem(SceneTypes::None, {3});
        EXPECT_EQ(system.LevelOrder, std::vector<int>{3});  // not before the first frame
        engine.Step(kFrame);
        EXPECT_EQ(system.LevelOrder, c.remote);
        EventManager::SceneLoadEvent();
        engine.Step(kFrame);
        EXPECT_EQ(ActiveScene(), c.expectedScene);
        Scene& loaded = engine.activeScene();
        engine.SetActiveScene(engine.CreateScene("bare"));
        engine.UnloadScene(loaded);
        // Without this, the manager holding {2, 1} would still be there when the next case makes
        // its own with an empty order.
        engine.DestroyImmediate(SceneInstance<RemoteConfigManager>::Find()->gameObject());  // it survives loads
    }
}

class MapCaller : public Component {};

TEST_F(SceneSystemTest, MapLoadsAfterTwoTenthsOnTheCallersComponent) {
    auto& caller = GameObject::Create("EndScreen").AddComponent<MapCaller>();
    caller.StartRoutine(SceneSystem::LoadMapScene());
    // 0.15 s falls short of the 0.2 s wait, and the next step brings the total to 0.25 s.
    engine.Step(0.15f);
    EXPECT_EQ(ActiveScene(), "Untitled");
    engine.Step(0.1f);
    EXPECT_EQ(ActiveScene(), "map");
}

// The wait belongs to the component that started the routine. Its object is deactivated at 0.1 s,
// halfway through, and the five frames after that run well past 0.2 s without a load.
TEST_F(SceneSystemTest, MapLoadIsDroppedWhenTheCallerGoesFirst) {
    auto& caller = GameObject::Create("EndScreen").AddComponent<MapCaller>();
    caller.StartRoutine(SceneSystem::LoadMapScene());
    engine.Step(0.1f);
    caller.gameObject().SetActive(false);
    Steps(5);
    EXPECT_EQ(ActiveScene(), "Untitled");
}

}  // namespace
}  // namespace lifetrail::test
