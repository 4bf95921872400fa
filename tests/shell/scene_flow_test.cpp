// The scene flow over the fixture build list: logo, loading, a level, the map, the next level.

#include "platform/data/scene_manager.h"
#include "shell/event_manager.h"
#include "shell/game_manager.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"
#include "shell_fixture.h"

namespace lifetrail::test {
namespace {

int g_sceneStarts = 0;
void CountSceneStart() { ++g_sceneStarts; }

class EndScreen : public Component {};

class SceneFlowTest : public ShellTest {
protected:
    SceneFlowTest() { g_sceneStarts = 0; }

    std::string ActiveScene() { return SceneManagement().activeSceneName(); }
    /// Steps until the scene is active; the number of frames it took, or -1 after `limit`.
    int FramesUntil(const std::string& scene, int limit = 40) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Step(kFrame);
            if (ActiveScene() == scene) return frame;
        }
        return -1;
    }
};

TEST_F(SceneFlowTest, ColdStartGoesFromLogoThroughLoadingToTheCurrentLevel) {
    PreferenceManager::SetCurrentLevel(2);
    SceneManagement().LoadScene(0);
    ASSERT_EQ(FramesUntil("logo"), 1);
    // The logo routine starts on the scene's first frame and waits 1 s.
    EXPECT_EQ(FramesUntil("loading"), 11);
    EventManager::OnSceneStart.Add(&CountSceneStart);
    // First frame, 0.5 s (five more frames), then an asynchronous load over a frame or more.
    const int framesToLevel = FramesUntil("level02");
    EXPECT_GE(framesToLevel, 7);
    EXPECT_LE(framesToLevel, 9);
    EXPECT_EQ(g_sceneStarts, 0);
    engine.Step(kFrame);  // the level's first frame announces it
    EXPECT_EQ(g_sceneStarts, 1);
    EXPECT_EQ(SceneInstance<SceneSystem>::Find()->sceneType, SceneTypes::Game);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SceneFlowTest, NextGoesThroughTheMapAndRestartReloadsTheSameLevel) {
    SceneManagement().LoadScene("level01");
    ASSERT_EQ(FramesUntil("level01"), 1);
    engine.Step(kFrame);
    EventManager::OnSceneStart.Add(&CountSceneStart);

    // Next: outcome, counter + 1, scene end, then the map after 0.2 s.
    EventManager::WinEvent();
    EXPECT_TRUE(SceneInstance<GameManager>::Find()->didWin);
    PreferenceManager::SetCurrentLevel(PreferenceManager::CurrentLevel() + 1);
    EventManager::SceneEndEvent();
    GameObject::Create("EndScreen").AddComponent<EndScreen>().StartRoutine(SceneSystem::LoadMapScene());
    EXPECT_EQ(FramesUntil("map"), 2);
    engine.Step(kFrame);
    // Only the map's scene system answers: the level's one unsubscribed when it was unloaded.
    EXPECT_EQ(EventManager::OnSceneLoad.size(), 1u);
    EXPECT_EQ(SceneInstance<SceneSystem>::Find()->sceneType, SceneTypes::Map);
    EXPECT_EQ(g_sceneStarts, 0);  // a map scene does nothing on its first frame

    EventManager::SceneLoadEvent();
    EXPECT_EQ(FramesUntil("level02"), 1);
    engine.Step(kFrame);
    EXPECT_EQ(g_sceneStarts, 1);
    EXPECT_FALSE(SceneInstance<GameManager>::Find()->didWin);  // a new level brings a new GameManager

    // Restart: the level's own scene system loads the unchanged counter again.
    Ref<GameManager> before = SceneInstance<GameManager>::Find();
    EventManager::LoseEvent();
    EventManager::SceneEndEvent();
    EventManager::SceneLoadEvent();
    engine.Step(kFrame);
    EXPECT_EQ(ActiveScene(), "level02");
    EXPECT_FALSE(before);
    engine.Step(kFrame);
    EXPECT_EQ(g_sceneStarts, 2);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace lifetrail::test
