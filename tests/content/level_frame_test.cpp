// The bundled logo scene and level frame at work: the logo makes the service objects and serves
// the bundled level order, and a level of one trivial stage around the frame plays from its start
// to the end screen's buttons, with every scene singleton found and no error line logged.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/data.h"
#include "platform/data/scene_loader.h"
#include "platform/data/scene_manager.h"
#include "platform/render/scene/camera.h"
#include "platform/sdk/banner_ads.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/text.h"
#include "scenario/afterlife/afterlife_sequence.h"
#include "screens/circle_transition.h"
#include "screens/level_end_panel.h"
#include "screens/life_report_box.h"
#include "segments/life_reporter.h"
#include "screens/revive_panel.h"
#include "screens/tick_icon.h"
#include "segments/counter_enabler.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "service_launch.h"
#include "services/ads/interstitial_ad_manager.h"
#include "services/ads/rewarded_ad_manager.h"
#include "services/config/remote_config_manager.h"
#include "shell/game_manager.h"
#include "shell/scene_system.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = CONTENT_DIR;
constexpr float kFrame = 0.02f;

/// The bundled content with the fixture folder beside it as "fixture", linked into a temporary
/// folder (the data module reads only inside its root).
void LinkContent(const fs::path& root) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kContent))
        fs::create_symlink(entry.path(), root / entry.path().filename());
    fs::create_symlink(CONTENT_FIXTURES, root / "fixture");
}

class LevelFrameTest : public ::testing::Test {
protected:
    LevelFrameTest()
        : launch(data, [](ServicesSettings& settings) {
              settings.remoteConfig.address = "file://" + (kContent / "config/remote_config.json").string();
              settings.remoteConfig.fileRoot = kContent;
          }) {
        SetLogToStandardError(false);
        LinkContent(root.Path());
        Content().SetRoot(root.Path());
        BuildSettingsLoad build = LoadBuildSettings(kContent / "build_settings.json");
        if (build.settings) UseBuildSettings(*build.settings);
    }
    ~LevelFrameTest() override { SetLogToStandardError(true); }

    void Run(float seconds) { lt::test::StepSeconds(launch.engine, seconds, kFrame); }

    /// Half a second of the logo scene (it goes on after one), with the bundled level order in force.
    void OpenLogo() {
        SceneManagement().LoadScene(0);
        Run(0.5f);
        ASSERT_NE(SceneInstance<RemoteConfigManager>::Find(), nullptr);
        EXPECT_EQ(SceneInstance<RemoteConfigManager>::Find()->NewLevelOrder, (std::vector<int>{1, 2, 3, 5, 4}));
    }

    /// Replaces the running scene by the fixture level, as a scene load would.
    void OpenFixtureLevel() {
        PreparedScene prepared = PrepareScene("fixture/level.json");
        Scene& previous = launch.engine.activeScene();
        launch.engine.SetActiveScene(*prepared.scene);
        launch.engine.UnloadScene(previous);
        Activate(prepared);
        Run(1);
    }

    static GameObject& Object(const std::string& path) { return lt::test::FindObject(path); }

    /// Error lines of the game, the engine and the data module.
    std::vector<std::string> Errors() const { return log.Errors(); }

    lt::test::TempDir data;
    lt::test::TempDir root;
    test::ServiceLaunch launch;
    lt::test::LogCapture log;
};

TEST_F(LevelFrameTest, LogoMakesTheServicesServesTheBundledOrderAndGoesOnToLoading) {
    OpenLogo();
    EXPECT_NE(SceneInstance<InterstitialAdManager>::Find(), nullptr);
    EXPECT_NE(SceneInstance<RewardedAdManager>::Find(), nullptr);
    Run(0.6f);  // the loading scene itself goes on 0.5 s after it opens
    EXPECT_EQ(SceneManagement().activeSceneName(), "loading");
    EXPECT_EQ(SceneInstance<SceneSystem>::Find()->LevelOrder, (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_NE(SceneInstance<RemoteConfigManager>::Find(), nullptr) << "the services survive the scene change";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(LevelFrameTest, ALevelAroundTheFrameStartsWithEverySingletonInPlace) {
    OpenLogo();
    OpenFixtureLevel();
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    ASSERT_NE(SceneInstance<SceneSystem>::Find(), nullptr);
    EXPECT_EQ(SceneInstance<SceneSystem>::Find()->sceneType, SceneTypes::Game);
    ASSERT_NE(SceneInstance<GameManager>::Find(), nullptr);
    EXPECT_TRUE(SceneInstance<GameManager>::Find()->InternetChecker);
    ASSERT_NE(SceneInstance<SegmentController>::Find(), nullptr);
    ASSERT_TRUE(SceneInstance<SegmentController>::Find()->CurrentSegment());
    EXPECT_EQ(SceneInstance<SegmentController>::Find()->CurrentSegment()->gameObject().name(), "Segment_01");
    EXPECT_NE(SceneInstance<CircleTransition>::Find(), nullptr);
    EXPECT_NE(SceneInstance<RevivePanel>::Find(), nullptr);
    EXPECT_NE(SceneInstance<AfterLifeSequence>::Find(), nullptr);
    EXPECT_TRUE(SceneInstance<LevelEndPanel>::Find());
    EXPECT_TRUE(SceneInstance<TickIcon>::Find());
    EXPECT_TRUE(SceneInstance<CounterEnabler>::Find());
    EXPECT_EQ(Camera::main(), Object("Frame/Main Camera").GetComponent<Camera>());

    EXPECT_EQ(Object("Frame/HUD/LevelLabel/Text").GetComponent<Text>()->text(), "#1");
    EXPECT_EQ(Object("Frame/HUD/Info/Panel/Objective").GetComponent<Text>()->text(), "Say hello");
    EXPECT_TRUE(Object("Frame/HUD/PreGame/Overlay").activeInHierarchy());
    EXPECT_FALSE(Object("Frame/Overlay/NoConnection").activeSelf()) << "the bundled probe answers";
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelFrameTest, TheEndOfALifeRunsTheAfterlifeAndTheReportUpToTheButtons) {
    OpenLogo();
    OpenFixtureLevel();
    Object("Segment_01/Reporter").GetComponent<LifeReporter>()->SendLifeReport();
    SceneInstance<SegmentController>::Find()->FailSegment(0);

    GameObject& next = Object("Frame/EndScreen/Canvas/Buttons/Next");
    ASSERT_TRUE(launch.StepUntil([&] { return next.activeInHierarchy(); }, 1000, kFrame));
    EXPECT_TRUE(Object("Frame/EndScreen/Canvas/Buttons/Restart").activeInHierarchy());
    EXPECT_EQ(SceneInstance<LevelEndPanel>::Find()->GetScore(), 5);
    EXPECT_TRUE(Object("Frame/Afterlife/HeavenLight").activeSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    // A canvas's layout places it at its anchored position: the board keeps the play area out of
    // the report camera's view.
    EXPECT_EQ(Object("Frame/ReportBoard").transform().position(), Vector3(0, -20000, 0));

    // Both boxes are revealed; the one the life did not earn reads as such, in the same black.
    struct Shown {
        std::string text;
        float alpha;
    };
    std::vector<Shown> boxes;
    for (const Ref<LifeReportBox>& box : SceneInstance<LevelEndPanel>::Find()->LifeReportBoxes())
        boxes.push_back({box->choiceText->text(), box->choiceText->color().a});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Said hello");
    EXPECT_EQ(boxes[1].text, "???");
    for (const Shown& box : boxes) EXPECT_FLOAT_EQ(box.alpha, 1) << box.text;
}

// The grave's plate names the life, and the ghost stands clear of it in the afterlife's view.
TEST_F(LevelFrameTest, TheGravePlateCarriesTheLifesNameBesideTheGhost) {
    OpenLogo();
    OpenFixtureLevel();
    SceneInstance<SegmentController>::Find()->FailSegment(0);
    GameObject& next = Object("Frame/EndScreen/Canvas/Buttons/Next");
    ASSERT_TRUE(launch.StepUntil([&] { return next.activeInHierarchy(); }, 1000, kFrame));

    EXPECT_EQ(Object("Frame/Afterlife/Stone/Epitaph/Title").GetComponent<Text>()->text(), "R.I.P.");
    EXPECT_EQ(Object("Frame/Afterlife/Stone/Epitaph/Name").GetComponent<Text>()->text(), "Ada");
    const Camera& view = *Object("Frame/Afterlife").GetComponent<Camera>();
    ASSERT_TRUE(view.isActiveAndEnabled());
    ASSERT_TRUE(SceneInstance<AfterLifeSequence>::Find()->GhostTransform());
    float plateLeft = 1;
    Vector3 middle = vec3::zero;
    for (const Vector3& corner : Object("Frame/Afterlife/Stone/Epitaph").GetComponent<RectTransform>()->GetWorldCorners()) {
        const Vector3 seen = view.WorldToViewportPoint(corner);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << "the plate is in view";
        plateLeft = std::min(plateLeft, seen.x);
        middle += corner / 4.0f;
    }
    const Transform& plate = Object("Frame/Afterlife/Stone/Plate").transform();
    EXPECT_LT(Distance(Vector2(middle), Vector2(plate.position())), 0.01f) << "the text lies on the plate";
    EXPECT_LT(middle.z, plate.position().z - plate.lossyScale().z / 2) << "in front of it";
    // The ghost's right hand (it is turned to face the camera) is the part of it nearest the plate.
    for (const char* part : {"Body/Sheet", "Body/ArmLeft/Hand", "Body/ArmRight/Hand"}) {
        const Transform& shape = *SceneInstance<AfterLifeSequence>::Find()->GhostTransform()->Find(part);
        const float edge = view.WorldToViewportPoint(shape.position() + view.transform().right() * shape.lossyScale().x * 0.5f).x;
        EXPECT_LT(edge, plateLeft) << part << " covers the plate";
    }
}

// What can be on screen together lies inside the screen, above the banner and apart, on both
// phones: the play HUD, and the end screen's buttons under its report window and the level label.
TEST_F(LevelFrameTest, TheHudFitsPhoneScreensAboveTheBannerWithoutOverlaps) {
    OpenLogo();
    OpenFixtureLevel();
    const std::vector<std::vector<std::string>> together = {
        {"Frame/HUD/LevelLabel", "Frame/HUD/Info/Panel", "Frame/HUD/Counter", "Frame/HUD/AdCounter/Panel",
         "Frame/HUD/PreGame/Overlay/Text", "Frame/HUD/Tutorial/Hint", "Frame/HUD/Tutorial/Text"},
        {"Frame/HUD/LevelLabel", "Frame/EndScreen/Canvas/Buttons/Next", "Frame/EndScreen/Canvas/Buttons/Restart"}};
    for (const Vector2Int& screen : {Vector2Int(828, 1792), Vector2Int(414, 896)}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        UiSystem::Current().SetScreenSize(screen);
        Run(0.1f);
        const float banner = AdaptiveBannerHeight(static_cast<float>(screen.x));
        for (const std::vector<std::string>& group : together) {
            std::vector<Rect> rects;
            for (const std::string& path : group) {
                const Rect r = Object(path).GetComponent<RectTransform>()->ScreenRect();
                EXPECT_TRUE(r.x >= 0 && r.max().x <= screen.x && r.y >= banner && r.max().y <= screen.y)
                    << path << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height;
                rects.push_back(r);
            }
            for (size_t i = 0; i < rects.size(); ++i)
                for (size_t j = i + 1; j < rects.size(); ++j) {
                    const Rect both = rects[i].Intersect(rects[j]);
                    EXPECT_LT(both.width * both.height, 1) << group[i] << " overlaps " << group[j];
                }
        }
    }
}

}  // namespace
}  // namespace lifetrail
