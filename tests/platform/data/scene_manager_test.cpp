// The scene manager: build list, scene switches at the end of the frame, persistent objects,
// asynchronous loads, failed loads.

#include "data_fixture.h"

namespace lt::test {
namespace {

// Outlives the single test, so the fixture empties it before each one.
std::vector<std::string> g_failures;  // what sceneLoadFailed told; events take plain functions
void KeepFailure(const std::string& error) { g_failures.push_back(error); }

class SceneManagerTest : public DataTest {
protected:
    SceneManagerTest() {
        g_failures.clear();
        scenes.sceneLoadFailed.Add(&KeepFailure);
    }

    // Initialised before the constructor body runs, so the body can already use it although it is
    // declared further down.
    SceneManager& scenes = SceneManagement();

    // Common start: "first" is active, Keep is persistent and the trace is empty, so later traces
    // hold only what the test itself causes. A failed ASSERT_EQ leaves this helper, not the
    // calling test.
    void LoadFirst() {
        scenes.LoadScene(0);
        engine.Step(0.02f);
        ASSERT_EQ(scenes.activeSceneName(), "first");
        DontDestroyOnLoad(Find("Keep"));
        engine.Step(0.02f);
        DataTrace().clear();
    }
};

TEST_F(SceneManagerTest, ReadsTheBuildList) {
    EXPECT_EQ(scenes.sceneCountInBuildSettings(), 3);
    EXPECT_EQ(scenes.ScenePath(1), "scenes/second.json");
    // Scenes are looked up by bare name, without folder or extension; an unknown name gives -1.
    EXPECT_EQ(scenes.BuildIndexOf("broken"), 2);
    EXPECT_EQ(scenes.BuildIndexOf("none"), -1);
}

TEST_F(SceneManagerTest, LoadSwitchesAtTheEndOfTheFrameKeepingPersistentObjects) {
    LoadFirst();
    scenes.LoadScene("second");
    EXPECT_EQ(scenes.activeSceneName(), "first");  // not before the end of the frame
    engine.Step(0.02f);
    EXPECT_EQ(scenes.activeSceneName(), "second");
    EXPECT_EQ(engine.activeScene().buildIndex(), 1);
    // The old scene is taken down completely before the new one wakes. OnDisable reaches the child
    // first, OnDestroy the parent first. Keep is absent, as it gets no calls during the switch.
    EXPECT_EQ(DataTrace(), (std::vector<std::string>{"OldChild.OnDisable", "Old.OnDisable", "Old.OnDestroy",
                                                     "OldChild.OnDestroy", "New.Awake", "New.OnEnable"}));
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(engine.scenes().size(), 1u);
}

TEST_F(SceneManagerTest, ReloadByNameMakesFreshObjects) {
    LoadFirst();
    // The reference turns false once its object is destroyed, which shows that the Old found
    // afterwards is a new object and not a survivor.
    Ref<GameObject> old = &Find("Old");
    scenes.LoadScene(scenes.activeSceneName());
    engine.Step(0.02f);
    EXPECT_FALSE(old);
    EXPECT_NE(GameObject::Find("Old"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadStaysBelowOneUntilTheSwitch) {
    LoadFirst();
    auto load = scenes.LoadSceneAsync(1);
    int frames = 0;
    // The limit of 10 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!load->isDone() && frames < 10) {
        EXPECT_LT(load->progress(), 1.0f);
        EXPECT_EQ(scenes.activeSceneName(), "first");
        engine.Step(0.02f);
        ++frames;
    }
    EXPECT_GT(frames, 1);  // spread over frames
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(scenes.activeSceneName(), "second");
}

TEST_F(SceneManagerTest, ABrokenSceneKeepsThePreviousOne) {
    LoadFirst();
    // The same broken file is loaded both ways, directly and asynchronously, hence the two equal
    // error lines below.
    scenes.LoadScene(2);
    engine.Step(0.02f);
    auto load = scenes.LoadSceneAsync(2);
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(scenes.activeSceneName(), "first");
    EXPECT_NE(GameObject::Find("Old"), nullptr);
    // No calls at all: the old scene was not disabled and nothing from the broken one woke.
    EXPECT_TRUE(DataTrace().empty());
    const std::string expected = "data: scenes/broken.json: Half: Kinds.count: expected an integer, got a string";
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{expected, expected}));
    EXPECT_EQ(g_failures, log.Errors());
}

TEST_F(SceneManagerTest, ABadBuildIndexIsAnErrorLine) {
    // Valid indices are 0 to 2. The call does not throw; the error arrives as a log line and
    // through sceneLoadFailed, with the same text.
    scenes.LoadScene(7);
    engine.Step(0.02f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"data: LoadScene: no scene at build index 7 (the build list has 3)"}));
    EXPECT_EQ(g_failures, log.Errors());
}

}  // namespace
}  // namespace lt::test
