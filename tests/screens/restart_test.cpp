// The restart controls, in a fixture build (logo, loading, map, levels "first" and "second"):
// the panel reloads whichever scene is active, the button the level the stored counter names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/data.h"
#include "platform/data/scene_manager.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/restart_panel.h"
#include "shell/preference_manager.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {
namespace {

class Restart : public ::testing::Test {
protected:
    Restart() {
        SetLogToStandardError(false);
        Content().SetRoot(SCREENS_FIXTURES);
        StoredSettings::Install(*store);
        PreferenceManager::SetCurrentLevel(1);
        scenes().LoadScene("second");
        engine.Step(0.02f);
    }
    ~Restart() override { SetLogToStandardError(true); }

    static SceneManager& scenes() { return Engine::Current().GetSystem<SceneManager>(); }

    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    Engine engine;
    lt::test::LogCapture log;
};

TEST_F(Restart, PanelShowsItsImageAndFirstChildOnly) {
    GameObject& panel = lt::test::Find("UI/Restart");
    panel.GetComponent<RestartPanel>()->EnableRestartPanel();
    EXPECT_TRUE(panel.GetComponent<Image>()->enabled());
    EXPECT_TRUE(panel.transform().GetChild(0).gameObject().activeSelf());
    EXPECT_FALSE(panel.transform().GetChild(1).gameObject().activeSelf());
}

TEST_F(Restart, PanelReloadsTheActiveSceneAndTheButtonTheStoredLevel) {
    ASSERT_EQ(scenes().activeSceneName(), "second");
    Ref<GameObject> before = lt::test::Find("UI/Restart");
    before->GetComponent<RestartPanel>()->RestartScene();
    engine.Step(0.02f);
    EXPECT_EQ(scenes().activeSceneName(), "second");
    EXPECT_FALSE(before);  // a new copy of the scene, not the old one kept

    // Level 1 of the build order is "first", whichever scene the button sits in.
    lt::test::Find("UI/RestartLevel").GetComponent<Button>()->Click();
    engine.Step(0.02f);
    EXPECT_EQ(scenes().activeSceneName(), "first");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace lifetrail::test
