// The in-level panels in a two-stage fixture level (level.json), run headless in fixed steps:
// the segment information panel, the designer-triggered segment switch behind the sliding panel,
// the revive offer, the choice panel and the overlays that wait for a tap.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/button.h"
#include "player/life_point.h"
#include "player/player_movement.h"
#include "screens/revive_panel.h"
#include "screens/ui_selection_panel.h"
#include "segments/segment_transitioner.h"
#include "services/ads/rewarded_ad_manager.h"
#include "shell/event_manager.h"
#include "shell/preference_manager.h"
#include "segment_fixture.h"

namespace lifetrail::test {
namespace {

struct Counter : Component {
    int calls = 0;
    void Count() { ++calls; }
    void CountSegment(Segment&) { ++calls; }
};

class LevelPanels : public SegmentTest {
protected:
    LevelPanels() {
        GameObject::Create("Rewarded").AddComponent<RewardedAdManager>();
        auto source = std::make_unique<ScriptedInputSource>();
        input = source.get();
        Input::System().SetSource(std::move(source));
    }

    void Start(int currentLevel = 1) {
        PreferenceManager::SetCurrentLevel(currentLevel);
        LoadLevel("level.json");
        engine.Step(kFrame);  // the first stage starts on its first frame
    }

    /// A tap away from the joystick's strip, reported at the next frame.
    void Tap() { input->Tap(input->Now(), Vector2(50, 500), 0.01); }

    static Text& Label(const std::string& path) { return *Object(path).GetComponent<Text>(); }
    static float Scale(const std::string& path) { return Object(path).transform().localScale().x; }
    static RectTransform& Rect(const std::string& path) { return *Object(path).GetComponent<RectTransform>(); }
    static LifePoint& Lives() { return *Object("S1/Player/Lives").GetComponent<LifePoint>(); }
    static Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<Button>(); }
    static size_t Earned() { return Content().LoadAsset<LifeReportSO>("screens/earned.json")->LifeReports.size(); }

    ScriptedInputSource* input = nullptr;
};

TEST_F(LevelPanels, FirstStageInformationPopsCountsItsOwnAgeAndShrinks) {
    tick->SetActive(true);
    Start();  // the first stage became current in this frame
    struct Frame {
        float time;
        bool tick;
        std::string objective, age;
        float scale;
    };
    std::vector<Frame> frames;
    for (int i = 1; i <= 80; ++i) {
        engine.Step(kFrame);
        frames.push_back({i * kFrame, tick->activeSelf(), Label("UI/Info/Objective").text(), Label("UI/Info/Age").text(),
                          Scale("UI/Info")});
    }
    const auto first = [&](auto&& pred) {
        for (const Frame& f : frames)
            if (pred(f)) return f.time;
        return -1.0f;
    };
    // After _startDelay (0.1 s): tick off, objective shown, the pop begins.
    EXPECT_NEAR(first([](const Frame& f) { return !f.tick; }), 0.1f, 0.021f);
    EXPECT_NEAR(first([](const Frame& f) { return f.objective == "Find the ball"; }), 0.1f, 0.021f);
    // The pop (InOutBack, 0.2 s) overshoots _scaleAmount 1.5 and settles on it.
    float peak = 0;
    for (const Frame& f : frames) peak = std::max(peak, f.scale);
    EXPECT_GT(peak, 1.5f);
    // The count starts _scaleDuration later and runs from the new age to itself.
    EXPECT_NEAR(first([](const Frame& f) { return !f.age.empty(); }), 0.3f, 0.021f);
    for (const Frame& f : frames) {
        if (!f.age.empty()) {
            EXPECT_EQ(f.age, "7") << f.time;
        }
        if (f.time > 0.32f && f.time < 0.88f) {
            EXPECT_NEAR(f.scale, 1.5f, 1e-4f) << f.time;
        }
    }
    // 0.2 s after the 0.4 s count the panel shrinks back to 1 in 0.5 s.
    EXPECT_NEAR(first([](const Frame& f) { return f.time > 0.5f && f.scale < 1.5f - 1e-4f; }), 0.92f, 0.041f);
    EXPECT_NEAR(frames.back().scale, 1.0f, 1e-4f);
}

TEST_F(LevelPanels, TransitionerSwitchesToTheNamedStageBehindTheSlideAndCountsTheAgeOn) {
    Start();
    Run(1.5f);
    SegmentController& controller = *SceneInstance<SegmentController>::Find();
    Ref<Transform> oldPlayer = Object("S1/Player").transform();  // leaves the stage when it ends
    Object("S1/Transitioner").GetComponent<SegmentTransitioner>()->StartTransition();
    EXPECT_TRUE(Object("UI/Slide").activeSelf());
    Run(0.26f);
    EXPECT_NEAR(Rect("UI/Slide").anchoredPosition().y, 1000, 45);  // linear, 2000 -> 0 in 0.5 s
    EXPECT_TRUE(controller.CurrentSegment() == &SegmentAt("S1"));
    Run(0.26f);
    // Covered: the old stage is switched off at once (no sinking), the final one is current.
    EXPECT_FLOAT_EQ(Rect("UI/Slide").anchoredPosition().y, 0);
    EXPECT_TRUE(controller.CurrentSegment() == &SegmentAt("S2"));
    EXPECT_TRUE(controller.PreviousSegment() == &SegmentAt("S1"));
    EXPECT_FALSE(Object("S1").activeSelf());
    EXPECT_FLOAT_EQ(Object("S1").transform().position().y, 0);
    EXPECT_NEAR(Distance(oldPlayer->position(), Vector3(40, 0, 3)), 0, 1e-4f);
    Run(0.26f);
    EXPECT_FLOAT_EQ(Rect("UI/Slide").anchoredPosition().y, 0);  // slides out after _delay 0.3 s
    std::vector<int> ages;
    for (int i = 0; i < 40; ++i) {
        engine.Step(kFrame);
        ages.push_back(std::stoi(Label("UI/Info/Age").text()));
    }
    EXPECT_EQ(Label("UI/Info/Objective").text(), "Pass the exam");
    EXPECT_EQ(ages.front(), 7);
    EXPECT_EQ(ages.back(), 15);
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end()));
    EXPECT_GT(std::count_if(ages.begin(), ages.end(), [](int a) { return a > 7 && a < 15; }), 0);
    EXPECT_FALSE(Object("UI/Slide").activeSelf());
    EXPECT_FLOAT_EQ(Rect("UI/Slide").anchoredPosition().y, 2000);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(LevelPanels, ReviveOfferGrowsInThenShowsRejectAndRejectingFailsTheStageOnce) {
    Start();
    Run(1.0f);
    Counter& ends = GameObject::Create("Ends").AddComponent<Counter>();
    SceneInstance<SegmentController>::Find()->OnScenarioEnd.Add(&ends, &Counter::CountSegment);
    // Shown, revived (no ad is ready: the revive is granted), shown again, then rejected.
    Lives().LoseLifePoint();
    EXPECT_TRUE(Object("UI/Revive/Body").activeSelf());
    EXPECT_FALSE(Object("UI/Revive/Body/Reject").activeSelf());
    Run(0.68f);
    EXPECT_FLOAT_EQ(Scale("UI/Revive/Body"), 0);  // grows in after _showDelay 0.7 s, in 0.3 s
    Run(0.34f);
    EXPECT_NEAR(Scale("UI/Revive/Body"), 1.0f, 1e-4f);
    ButtonAt("UI/Revive/Body/Watch").Click();
    EXPECT_FALSE(Object("UI/Revive/Body").activeSelf());
    EXPECT_EQ(Lives().LifeCount, 1);
    Run(4.0f);  // the first offer's reject button has come and gone with its panel

    Lives().LoseLifePoint();
    EXPECT_FALSE(Object("UI/Revive/Body/Reject").activeSelf());
    Run(4.16f);
    EXPECT_FALSE(Object("UI/Revive/Body/Reject").activeSelf());
    Run(0.06f);  // _showDelay + _rejectButtonDelay = 4.2 s
    EXPECT_TRUE(Object("UI/Revive/Body/Reject").activeSelf());
    ButtonAt("UI/Revive/Body/Reject").Click();
    EXPECT_FALSE(Object("UI/Revive/Body").activeSelf());
    EXPECT_EQ(ends.calls, 1);
    EXPECT_EQ(Earned(), 1u);
    EXPECT_TRUE(SegmentAt("S1").IsFailed);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(LevelPanels, RevivePressedEarlyClosesAtOnceYetTheRejectButtonStillAppearsOnTime) {
    Start();
    Run(1.0f);
    Lives().LoseLifePoint();
    Run(1.0f);
    ButtonAt("UI/Revive/Body/Watch").Click();
    EXPECT_FALSE(Object("UI/Revive/Body").activeSelf());
    Run(3.16f);
    EXPECT_FALSE(Object("UI/Revive/Body/Reject").activeSelf());
    Run(0.06f);
    EXPECT_TRUE(Object("UI/Revive/Body/Reject").activeSelf());
}

TEST_F(LevelPanels, ChoicePanelPausesThePlayerWhileOpenAndAnswersCloseIt) {
    Start();
    Run(1.5f);
    PlayerMovement& player = *Object("S1/Player").GetComponent<PlayerMovement>();
    UISelectionPanel& choice = *Object("UI/Choice").GetComponent<UISelectionPanel>();
    ASSERT_TRUE(player.CanMove());
    struct Case {
        const char* answer;
        bool markerAfter;  // "Yes" switches the marker off; "No" has no callback
    };
    for (const Case& c : {Case{"No", true}, Case{"Yes", false}}) {
        choice.OpenDialoguePanel();
        EXPECT_TRUE(Object("UI/Choice/Dialogue").activeSelf()) << c.answer;
        EXPECT_FALSE(player.CanMove()) << c.answer;
        ButtonAt(std::string("UI/Choice/Dialogue/") + c.answer).Click();
        EXPECT_FALSE(Object("UI/Choice/Dialogue").activeSelf()) << c.answer;
        EXPECT_TRUE(player.CanMove()) << c.answer;
        EXPECT_EQ(Object("Marker").activeSelf(), c.markerAfter) << c.answer;
    }
}

TEST_F(LevelPanels, FirstTapStartsTheGameOnceAndHidesTheOverlay) {
    Start(12);
    EXPECT_EQ(Label("UI/Label").text(), "#12");
    Counter& starts = GameObject::Create("Starts").AddComponent<Counter>();
    EventManager::OnGameStart.Add(&starts, &Counter::Count);
    Run(0.2f);
    // The character is still spinning in: the overlay waits for it, and a tap starts nothing.
    EXPECT_FALSE(Object("UI/PreGame/Overlay").activeSelf());
    Tap();
    Run(0.04f);
    EXPECT_EQ(starts.calls, 0);
    Run(0.8f);
    EXPECT_TRUE(Object("UI/PreGame/Overlay").activeSelf()) << "shown once the character can move";
    Tap();
    Run(0.04f);
    EXPECT_EQ(starts.calls, 1);
    EXPECT_FALSE(Object("UI/PreGame/Overlay").activeSelf());
    Tap();
    Run(0.04f);
    EXPECT_EQ(starts.calls, 1);  // the overlay is gone: later taps start nothing
    EventManager::OnGameStart.Remove(&starts, &Counter::Count);
}

TEST_F(LevelPanels, TutorialClosesThreeSecondsAfterTheFirstTapWhateverFollows) {
    Start();
    Run(0.1f);
    Tap();
    engine.Step(kFrame);
    Run(2.0f);
    Tap();  // does not restart the wait
    Run(0.9f);
    EXPECT_TRUE(Object("UI/Tutorial").activeSelf());
    Run(0.14f);
    EXPECT_FALSE(Object("UI/Tutorial").activeSelf());
}

}  // namespace
}  // namespace lifetrail::test
