// The bundled logo scene and level frame at work: the logo makes the service objects and serves
// the bundled level order, and a level of one trivial stage around the frame plays from its start
// to the end screen's buttons, with every scene singleton found and no error line logged.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bundled_launch.h"
#include "platform/data/data.h"
#include "platform/data/instantiate.h"
#include "platform/data/scene_loader.h"
#include "platform/data/scene_manager.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/render_system.h"
#include "platform/sdk/banner_ads.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/button.h"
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
#include "services/ads/interstitial_ad_manager.h"
#include "services/ads/rewarded_ad_manager.h"
#include "services/analytics/sdk_manager.h"
#include "services/consent_gate.h"
#include "shell/consent.h"
#include "shell/game_manager.h"
#include "shell/scene_system.h"

namespace lifetrail {
namespace {

using test::kFrame;

/// A level of the fixture folder: one trivial stage around the bundled frame.
class LevelFrameTest : public test::BundledLaunch {
protected:
    void OpenFixtureLevel() { OpenLevel("fixture/level.json"); }

    /// The fixture level's life ended with one report earned, stepped until the end screen's
    /// buttons show.
    void PlayToTheEndScreen() {
        OpenLogo();
        OpenFixtureLevel();
        Object("Segment_01/Reporter").GetComponent<LifeReporter>()->SendLifeReport();
        SceneInstance<SegmentController>::Find()->FailSegment(0);
        GameObject& next = Object("Frame/EndScreen/Canvas/Buttons/Next");
        ASSERT_TRUE(launch.StepUntil([&] { return next.activeInHierarchy(); }, 1000, kFrame));
    }
};

// The logo makes the remote configuration and goes on to loading, which makes the ad managers:
// by then the fetch is in, so the interstitials take the bundled tuning on a first launch.
TEST_F(LevelFrameTest, LogoAndLoadingMakeTheServicesWithTheBundledOrderAndTuning) {
    OpenLogo();
    EXPECT_EQ(SceneManagement().activeSceneName(), "loading");
    ASSERT_NE(SceneInstance<InterstitialAdManager>::Find(), nullptr);
    EXPECT_NE(SceneInstance<RewardedAdManager>::Find(), nullptr);
    EXPECT_EQ(SceneInstance<SceneSystem>::Find()->LevelOrder, (std::vector<int>{1, 2, 3, 11, 4, 5, 6, 12, 7, 8, 13, 9, 10, 14}));
    ASSERT_NE(SceneInstance<RemoteConfigManager>::Find(), nullptr) << "the services survive the scene change";
    EXPECT_EQ(SceneInstance<RemoteConfigManager>::Find()->InterstitialTimer, 180);
    EXPECT_EQ(SceneInstance<RemoteConfigManager>::Find()->InterstitialStartLevel, 3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A first launch: the logo asks before any analytics or ad service starts (the ads come with the
// loading scene, which waits for the answer too).
TEST_F(LevelFrameTest, AFirstLaunchAsksBeforeAnyAnalyticsOrAdServiceStartsAndWaitsForTheAnswer) {
    FollowConsent();  // as the program does
    SceneManagement().LoadScene(0);
    Run(3);
    EXPECT_EQ(SceneManagement().activeSceneName(), "logo");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(SceneInstance<SDKManager>::Find(), nullptr);
    EXPECT_EQ(SceneInstance<InterstitialAdManager>::Find(), nullptr);
    EXPECT_TRUE(Object("Consent/Panel").activeSelf());
    for (const char* service : {"analytics", "progression", "attribution", "ads"})
        EXPECT_TRUE(launch.Sent(service).empty()) << service;

    auto click = [](const std::string& path) { Object(path).GetComponent<Button>()->Click(); };
    click("Consent/Panel/Question/Manage");
    click("Consent/Panel/Question/Choices/Analytics/Switch");  // analytics off, personalised ads on
    click("Consent/Panel/Question/Choices/Save");
    EXPECT_TRUE(Consent::Answered());
    EXPECT_FALSE(Consent::Analytics());
    EXPECT_TRUE(Consent::PersonalisedAds());
    EXPECT_FALSE(Object("Consent/Panel").activeSelf());
    EXPECT_NE(SceneInstance<SDKManager>::Find(), nullptr);
    Run(1.2f);  // the logo's second runs from the answer
    EXPECT_EQ(SceneManagement().activeSceneName(), "loading");
    EXPECT_NE(SceneInstance<InterstitialAdManager>::Find(), nullptr);
    EXPECT_FALSE(launch.Sent("ads").empty());  // the ads started once answered
    for (const char* service : {"analytics", "progression", "attribution"})
        EXPECT_TRUE(launch.Sent(service).empty()) << service;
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
    PlayToTheEndScreen();
    if (HasFatalFailure()) return;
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
    PlayToTheEndScreen();
    if (HasFatalFailure()) return;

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
// phones: the play HUD, the end screen's buttons under its report window and the level label, and
// the open settings window.
TEST_F(LevelFrameTest, TheHudFitsPhoneScreensAboveTheBannerWithoutOverlaps) {
    OpenLogo();
    OpenFixtureLevel();
    const std::vector<std::vector<std::string>> together = {
        {"Frame/HUD/LevelLabel", "Frame/HUD/Info/Panel", "Frame/HUD/Counter", "Frame/HUD/AdCounter/Panel",
         "Frame/HUD/PreGame/Overlay/Text", "Frame/HUD/Tutorial/Hint", "Frame/HUD/Tutorial/Text",
         "Frame/SettingsCanvas/Settings/Gear"},
        {"Frame/HUD/LevelLabel", "Frame/EndScreen/Canvas/Buttons/Next", "Frame/EndScreen/Canvas/Buttons/Restart",
         "Frame/SettingsCanvas/Settings/Gear"},
        {"Frame/SettingsCanvas/Settings/Panel/Window"}};
    Object("Frame/SettingsCanvas/Settings/Gear").GetComponent<Button>()->Click();  // the settings open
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

// At a life's end, on both phones: the total and the buttons lie apart, below the report's
// window, and clear of the grave's plate with the life's name.
TEST_F(LevelFrameTest, TheEndScreenShowsTheTotalAndButtonsClearOfTheGravesName) {
    PlayToTheEndScreen();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_TRUE(Object("Frame/EndScreen/Canvas/Total/Label").activeInHierarchy());
    EXPECT_EQ(Object("Frame/EndScreen/Canvas/Total/Label").GetComponent<Text>()->text(), "TOTAL 5");

    const Camera& view = *Object("Frame/Afterlife").GetComponent<Camera>();
    for (const Vector2Int& screen : {Vector2Int(828, 1792), Vector2Int(414, 896)}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        UiSystem::Current().SetScreenSize(screen);
        RenderSystem::Current().SetScreenSize(screen);
        Run(0.1f);
        // The plate as the afterlife's camera shows it, in screen pixels.
        Vector2 low(1e9f), high(-1e9f);
        for (const Vector3& corner : Object("Frame/Afterlife/Stone/Epitaph").GetComponent<RectTransform>()->GetWorldCorners()) {
            const Vector3 seen = view.WorldToViewportPoint(corner);
            const Vector2 pixel(seen.x * static_cast<float>(screen.x), seen.y * static_cast<float>(screen.y));
            low = Vector2(std::min(low.x, pixel.x), std::min(low.y, pixel.y));
            high = Vector2(std::max(high.x, pixel.x), std::max(high.y, pixel.y));
        }
        const Rect plate{low.x, low.y, high.x - low.x, high.y - low.y};
        const Rect window = Object("Frame/EndScreen/Canvas/Window").GetComponent<RectTransform>()->ScreenRect();
        std::vector<std::pair<std::string, Rect>> shown;
        for (const char* path : {"Frame/EndScreen/Canvas/Total/Label", "Frame/EndScreen/Canvas/Buttons/Next",
                                 "Frame/EndScreen/Canvas/Buttons/Restart"})
            shown.push_back({path, Object(path).GetComponent<RectTransform>()->ScreenRect()});
        for (size_t i = 0; i < shown.size(); ++i) {
            const std::string& path = shown[i].first;
            const Rect& r = shown[i].second;
            auto overlap = [&](const Rect& other) {
                const Rect both = r.Intersect(other);
                return both.width > 0 && both.height > 0;
            };
            EXPECT_FALSE(overlap(plate)) << path << " covers the grave's name";
            EXPECT_LE(r.max().y, window.y) << path << " is not below the report";
            for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(overlap(shown[j].second)) << path << " and " << shown[j].first;
        }
    }
}

void ShowAll(GameObject& object, std::vector<Graphic*>& graphics) {
    object.SetActive(true);
    if (Graphic* graphic = object.GetComponent<Graphic>()) graphics.push_back(graphic);
    for (Transform* child : object.transform().children()) ShowAll(child->gameObject(), graphics);
}

// The characters' labels (age, lives, speech bubble) stand over the joystick's area: a touch
// where one is drawn goes through it to whatever is below.
TEST_F(LevelFrameTest, ACharactersLabelsTakeNoTouches) {
    OpenLogo();
    OpenFixtureLevel();
    std::vector<RaycastResult> hits;
    for (const char* kit : {"kit/stage/player.json", "kit/scenario/hero.json", "kit/stage/npc.json"}) {
        GameObject& character = Instantiate(Content().LoadTemplate(kit), Vector3(0, 0, 1), Quaternion(1, 0, 0, 0));
        std::vector<Graphic*> graphics;
        ShowAll(character, graphics);
        Run(0.1f);
        EXPECT_FALSE(graphics.empty()) << kit;
        for (Graphic* graphic : graphics) {
            const Vector3 at = Camera::main()->WorldToScreenPoint(graphic->transform().position());
            ASSERT_GT(at.z, 0) << kit << ": " << graphic->gameObject().Path() << " is behind the camera";
            UiSystem::Current().eventSystem().RaycastAll(Vector2(at.x, at.y), hits);
            for (const RaycastResult& hit : hits)
                EXPECT_NE(&hit.graphic->transform().root(), &character.transform())
                    << kit << ": a touch on " << graphic->gameObject().Path() << " lands on " << hit.graphic->gameObject().Path();
        }
        Destroy(character);
    }
}

}  // namespace
}  // namespace lifetrail
