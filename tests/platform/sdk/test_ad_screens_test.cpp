// The test ads on screen: pixels read back from the offscreen renderer and taps from a scripted
// pointer, as a player in a window sees and closes them.
#include "platform/sdk/test_ad_screens.h"

#include <gtest/gtest.h>

#include "offscreen_device.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/service_clock.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_renderer.h"
#include "platform/ui/ui_system.h"
#include "support/scene_driver.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

// The device and the UI share this size, so a UI position is also a pixel position, with y counted
// up from the bottom. A fortieth of the height is 9 pixels.
constexpr int kWidth = 180, kHeight = 360;
// Waits are counted in frames of this length: 5 frames make the 0.1 s load latency, 50 the 1 s ad.
constexpr float kFrame = 0.02f;
const std::string kUnit = "0123456789abcdef";

// What reaches the game, in order.
class AdTrace : public Component {
public:
    // The tests compare the whole list, so an extra, missing or reordered event fails them.
    std::vector<std::string> events;
    void Listen(FullScreenAds& ads) {
        ads.OnAdClickedEvent.Add(this, &AdTrace::Clicked);
        ads.OnAdHiddenEvent.Add(this, &AdTrace::Hidden);
        ads.OnAdReceivedRewardEvent.Add(this, &AdTrace::Reward);
    }
    void Listen(BannerAds& banner) { banner.OnAdClickedEvent.Add(this, &AdTrace::Clicked); }
    void Clicked(const std::string&, const AdInfo&) { events.push_back("clicked"); }
    void Hidden(const std::string&, const AdInfo&) { events.push_back("hidden"); }
    void Reward(const std::string&, const AdReward&, const AdInfo&) { events.push_back("reward"); }
};

class TestAdScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping leaves SetUp here, with ui, ads and screens still null.
        if (!screen.device) GTEST_SKIP() << "offscreen rendering cannot start here: " << screen.error;
        std::string error;
        ui = UiRenderer::Create(*screen.device, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
        ASSERT_TRUE(ui) << error;
        UiSystem::Current().SetScreenSize({kWidth, kHeight});
        UiSystem::Current().SetTextMeasurer(ui->textMeasurer());
        auto source = std::make_unique<ScriptedInputSource>();
        // Input takes ownership of the source below; this plain pointer is kept to schedule taps
        // on it.
        script = source.get();
        Input::System().SetSource(std::move(source));

        TestAdsSettings settings;
        settings.loadLatencySeconds = 0.1;
        settings.adLengthSeconds = 1;
        ads = std::make_unique<AdMediation>(settings, journal, clock);
        screens = std::make_unique<TestAdScreens>(*ads);
        ads->SetPresenter(screens.get());
        ads->Initialize("key");
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a skipped or failed SetUp, hence the null check. The
        // presenter is detached first because ads outlives screens.
        if (ads) ads->SetPresenter(nullptr);
        screens.reset();
        ui.reset();
    }

    void Frames(int count) { test::StepFrames(engine, count, kFrame, [this] { ads->Poll(); }); }
    // The tap is due one frame ahead in unscaled time, so it also arrives while the time scale is
    // 0. The 10 frames that follow count towards the ad's second.
    void Tap(Vector2 at) {
        script->Tap(Time::unscaledTime() + kFrame, at);
        Frames(10);
    }
    // Clears the target to black and draws only the UI over it, so a black pixel means that no ad
    // covers that spot.
    gpu::Rgba8 Pixel(int x, int y) {
        gpu::RenderDevice& device = *screen.device;
        device.BeginFrame(device.ScreenTarget(), Color::Black());
        device.EndFrame();
        ui->Render(device.ScreenTarget());
        return device.ReadPixels(device.ScreenTarget()).Pixel(x, y);
    }
    // Allows each colour channel to be 8 steps off and ignores alpha: 0.85 becomes 217, so 209 to
    // 225 pass.
    static bool Near(gpu::Rgba8 p, Color c) {
        auto close = [](uint8_t v, float want) { return std::abs(int(v) - int(want * 255 + 0.5f)) <= 8; };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }
    // Ten frames are 0.2 s, twice the load latency. The last frame lets the ad appear and is
    // already part of its running time.
    void ShowReady(FullScreenAds& format) {
        format.Load(kUnit);
        Frames(10);
        ASSERT_TRUE(format.IsReady(kUnit));
        format.Show(kUnit);
        Frames(1);
    }

    test::OffscreenDevice screen{kWidth, kHeight};  // made before the engine, gone after it
    Engine engine;
    test::TempDir data;
    ServiceClock clock{1'700'000'000};
    EventJournal journal{EventJournalFile(data.Path())};
    std::unique_ptr<UiRenderer> ui;
    ScriptedInputSource* script = nullptr;
    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<TestAdScreens> screens;
    // Comes after engine in the class, so the game object is created once the engine exists.
    AdTrace& trace = GameObject::Create("trace").AddComponent<AdTrace>();
};

// The close button is 3/40 of the screen height wide, 1/40 in from the top right corner.
const Vector2 kCloseCentre{kWidth - kHeight * 2.5f / 40, kHeight - kHeight * 2.5f / 40};
// The button spans x 144 to 171 and y 324 to 351. This point falls on pixel (145, 325), just
// inside its lower left corner and away from its middle.
const Vector2 kCloseCorner{kWidth - kHeight * 3.8f / 40, kHeight - kHeight * 3.8f / 40};
const Vector2 kAdBody{10, 100};

TEST_F(TestAdScreensTest, AnInterstitialCoversTheScreenAndClosesOnlyAfterItsTime) {
    trace.Listen(ads->interstitial);
    ShowReady(ads->interstitial);
    const gpu::Rgba8 cover = Pixel(int(kAdBody.x), int(kAdBody.y));
    EXPECT_FALSE(Near(cover, Color::Black())) << "the ad covers the screen";

    Tap(kCloseCentre);  // no close button yet
    Tap(kAdBody);       // a click on the ad
    // A click is held back while the ad shows. Two taps have been made, yet the list at the end
    // has one "clicked", just before "hidden".
    EXPECT_TRUE(trace.events.empty());
    const gpu::Rgba8 corner = Pixel(int(kCloseCorner.x), int(kCloseCorner.y));
    EXPECT_TRUE(corner.r == cover.r && corner.g == cover.g && corner.b == cover.b) << "no close button yet";

    // Showing took 1 frame and the two taps 20, so only 0.42 s had passed above; now it is 71
    // frames, or 1.42 s.
    Frames(50);  // past its second of real time
    EXPECT_TRUE(Near(Pixel(int(kCloseCorner.x), int(kCloseCorner.y)), {0.85f, 0.85f, 0.85f, 1})) << "the close button";
    Tap(kCloseCentre);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"clicked", "hidden"}));
    EXPECT_TRUE(Near(Pixel(int(kAdBody.x), int(kAdBody.y)), Color::Black())) << "the game shows again";
}

TEST_F(TestAdScreensTest, ItsTimeRunsWhileTheGameIsPaused) {
    trace.Listen(ads->interstitial);
    Time::SetTimeScale(0);  // as the interstitial manager does while an ad shows
    ShowReady(ads->interstitial);
    // With the frame from ShowReady this makes 56 frames, or 1.12 s of unscaled time.
    Frames(55);
    Tap(kCloseCentre);
    EXPECT_EQ(trace.events, std::vector<std::string>{"hidden"});
    // The scale is set through a static call and is not held by the fixture, so the test puts it
    // back itself.
    Time::SetTimeScale(1);
}

TEST_F(TestAdScreensTest, ARewardedAdWatchedToItsEndGrantsTheReward) {
    trace.Listen(ads->rewarded);
    ShowReady(ads->rewarded);
    Frames(55);
    Tap(kCloseCentre);
    // The reward arrives before the ad reports itself hidden, so a listener that resumes the game
    // on "hidden" already has it.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"reward", "hidden"}));
}

// It looks like a test ad on any background: a frame and its "Test banner" label stand out.
TEST_F(TestAdScreensTest, TheBannerIsAFramedLabelledStripOfItsHeightAtTheBottomThatTakesTaps) {
    trace.Listen(ads->banner);
    const Color dark{0.13f, 0.13f, 0.16f, 1};
    struct Case {
        Color background, ink;
    };
    // The ink follows the background: white on blue, dark on white.
    for (const Case& c : {Case{{0, 0, 1, 1}, Color::White()}, Case{Color::White(), dark}}) {
        // Green is 0 for the blue case and 1 for the white one, so it tells in a failure message
        // which case ran.
        SCOPED_TRACE(c.background.g);
        trace.events.clear();
        ads->banner.Create(kUnit, BannerPosition::BottomCenter);
        ads->banner.SetBackgroundColor(kUnit, c.background);
        ads->banner.Show(kUnit);
        Frames(10);
        const int height = static_cast<int>(ads->banner.Height(kUnit, kWidth));
        // The samples below sit 4 pixels in from either edge, at 4 and height - 5; from a height
        // of 9 on, the upper one is not below the lower.
        ASSERT_GT(height, 8);
        EXPECT_TRUE(Near(Pixel(0, 0), c.ink)) << "the frame";
        EXPECT_TRUE(Near(Pixel(kWidth / 2, height - 1), c.ink));
        EXPECT_TRUE(Near(Pixel(4, 4), c.background));
        EXPECT_TRUE(Near(Pixel(4, height - 5), c.background));
        EXPECT_TRUE(Near(Pixel(kWidth - 5, height - 5), c.background)) << "across the whole width";
        // Two rows above the strip nothing is drawn, so the banner is no taller than it reports.
        EXPECT_TRUE(Near(Pixel(2, height + 2), Color::Black()));
        // The lookup depends on the names and nesting of the banner's objects, so renaming one of
        // them breaks it.
        const GameObject* label = GameObject::Find("TestAds/TestBanner/Inside/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<Text>()->text().rfind("Test banner", 0), 0u) << label->GetComponent<Text>()->text();
        const Color ink = label->GetComponent<Text>()->color();
        EXPECT_NEAR(ink.r + ink.g + ink.b, c.ink.r + c.ink.g + c.ink.b, 0.01f) << "the label is in the frame's colour";

        Tap({kWidth / 2.0f, height / 2.0f});
        // Unlike a full screen ad, the banner reports its click while it is still showing.
        EXPECT_EQ(trace.events, std::vector<std::string>{"clicked"});
        ads->banner.Hide(kUnit);
        Frames(1);
        EXPECT_TRUE(Near(Pixel(2, 1), Color::Black()));
    }
}

}  // namespace
}  // namespace lt
