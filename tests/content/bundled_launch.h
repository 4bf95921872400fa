#pragma once
// One launch of the game on the bundled content (with the content fixtures beside it as
// "fixture"): the logo scene with the services and the bundled remote configuration, then any
// level scene put in place as a scene load would.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/data.h"
#include "platform/data/scene_loader.h"
#include "platform/data/scene_manager.h"
#include "service_launch.h"
#include "services/config/remote_config_manager.h"
#include "shell/consent.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {

inline const std::filesystem::path kContent = CONTENT_DIR;
inline constexpr float kFrame = 0.02f;

class BundledLaunch : public ::testing::Test {
protected:
    BundledLaunch()
        : launch(data, [](ServicesSettings& settings) {
              settings.remoteConfig.address = "file://" + (kContent / "config/remote_config.json").string();
              settings.remoteConfig.fileRoot = kContent;
          }) {
        SetLogToStandardError(false);
        // The data module reads only inside its root: link the content and the fixtures into one.
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(kContent))
            std::filesystem::create_symlink(entry.path(), root.Path() / entry.path().filename());
        std::filesystem::create_symlink(CONTENT_FIXTURES, root.Path() / "fixture");
        Content().SetRoot(root.Path());
        BuildSettingsLoad build = LoadBuildSettings(kContent / "build_settings.json");
        if (build.settings) UseBuildSettings(*build.settings);
    }
    ~BundledLaunch() override { SetLogToStandardError(true); }

    void Run(float seconds) { lt::test::StepSeconds(launch.engine, seconds, kFrame); }

    /// The logo scene, and the first moments of the loading scene it goes on to after a second
    /// (which makes the ad managers): the services in place, the bundled level order in force. A
    /// launch after the consent question was answered.
    void OpenLogo() {
        Consent::Answer(true, true);
        SceneManagement().LoadScene(0);
        ASSERT_TRUE(launch.StepUntil([] { return SceneManagement().activeSceneName() == "loading"; }, 100, kFrame));
        Run(0.1f);  // the loading scene goes on after 0.5 s
        ASSERT_NE(SceneInstance<RemoteConfigManager>::Find(), nullptr);
        EXPECT_EQ(SceneInstance<RemoteConfigManager>::Find()->NewLevelOrder, (std::vector<int>{1, 2, 3, 11, 4, 5, 6, 12, 7, 8, 13, 9, 10, 14}));
    }

    /// Replaces the running scene by the level at `contentPath` and plays its first `seconds`.
    void OpenLevel(const std::string& contentPath, float seconds = 1) {
        PreparedScene prepared = PrepareScene(contentPath);
        Scene& previous = launch.engine.activeScene();
        launch.engine.SetActiveScene(*prepared.scene);
        launch.engine.UnloadScene(previous);
        Activate(prepared);
        Run(seconds);
    }

    /// The object at a scene path, active or not.
    static GameObject& Object(const std::string& path) { return lt::test::FindObject(path); }

    /// Error lines of the game, the engine and the data module.
    std::vector<std::string> Errors() const { return log.Errors(); }

    lt::test::TempDir data;
    lt::test::TempDir root;
    ServiceLaunch launch;
    lt::test::LogCapture log;
};

}  // namespace lifetrail::test
