// The end screen over the fixture level: the board, the report's timings and line, the score, the
// zoom-out and the two buttons that leave the level.

#include <algorithm>
#include <climits>

#include "end_of_level_fixture.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenario/afterlife/afterlife_sequence.h"
#include "shell/event_manager.h"
#include "shell/game_manager.h"
#include "shell/preference_manager.h"

namespace lifetrail::test {
namespace {

// Report timings with the defaults: the first move starts after one delay plus the reveal time,
// each box then takes boxDuration + boxRevealTime, the zoom-out waits one more reveal time.
constexpr float kReveal = 0.3f;
constexpr float kPerBox = 0.75f;

class LevelEnd : public EndOfLevelTest {
protected:
    LevelEnd() : EndOfLevelTest(LEVEL_END_FIXTURES) {}

    Transform& Part(const std::string& path) { return *Panel().transform().Find(path); }
    LifeReportBox& Box(size_t index) { return *Panel().LifeReportBoxes().at(index); }
    Vector3 Line() { return Part("Line").position(); }
    /// The report camera, under the panel until the zoom-out moves it under the board.
    Transform& ReportCamera() {
        Transform* before = Panel().transform().Find("ReportCamera");
        return before ? *before : Part("Board/ReportCamera");
    }
    bool ZoomedOut() { return ReportCamera().parent() == &Part("Board"); }

    /// Starts the report as the afterlife does once its scene is in place.
    void StartReport() { EventManager::OnAfterLifeSequenceLoad.Invoke(); }
    /// Runs until the zoom-out starts; the game time that took, or -1 after `limit` seconds.
    float TimeUntilZoomOut(float limit) {
        const int frames = static_cast<int>(limit / kFrame);
        for (int frame = 1; frame <= frames; ++frame) {
            engine.Step(kFrame);
            if (ZoomedOut()) return static_cast<float>(frame) * kFrame;
        }
        return -1;
    }
};

TEST_F(LevelEnd, BoardHasABoxPerRecordWithTextAtItsScaledPlace) {
    Earned().AddToLifeReports(Record("school"));  // left over from the level before
    LoadLevel("level01");
    EXPECT_TRUE(Earned().LifeReports.empty());

    ASSERT_EQ(Panel().LifeReportBoxes().size(), 4u);  // the blank record has none
    const std::vector<std::string> records = {"school", "fight", "job", "grave"};
    const std::vector<Vector3> places = {{0, 300, 0}, {1030, 600, 0}, {0, 900, 0}, {1030, 1200, 0}};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_TRUE(Box(i).report == Record(records[i])) << i;
        EXPECT_NEAR(Distance(Box(i).transform().localPosition(), places[i]), 0, 1e-3f) << i;
        EXPECT_NEAR(Distance(Box(i).transform().position(), Part("Board").position() + places[i]), 0, 1e-3f) << i;
        EXPECT_TRUE(Box(i).transform().parent() == &Part("Board")) << i;
    }
    EXPECT_EQ(Box(3).gameObject().name(), "EndBox(Clone)");
    EXPECT_EQ(Box(0).gameObject().name(), "Box(Clone)");
    EXPECT_EQ(Panel().latestBox->name(), "Start(Clone)");

    // Icons by sign: school +2, fight -3.
    EXPECT_TRUE(Box(0).scoreImage->sprite() == Box(0).scoreSprites[0]);
    EXPECT_TRUE(Box(0).backgroundImage->sprite() == Box(0).backgroundSprites[0]);
    EXPECT_TRUE(Box(1).scoreImage->sprite() == Box(1).scoreSprites[1]);
    EXPECT_TRUE(Box(1).backgroundImage->sprite() == Box(1).backgroundSprites[1]);

    // The first frame: the render texture on the raw image (hidden) and the report camera.
    ASSERT_TRUE(Panel().renderTexture);
    EXPECT_EQ(Panel().renderTexture->width(), 828);
    EXPECT_EQ(Panel().renderTexture->height(), 1792);
    EXPECT_TRUE(Panel().rawImage->texture() == Panel().renderTexture);
    EXPECT_FALSE(Panel().rawImage->enabled());
    EXPECT_TRUE(ReportCamera().gameObject().GetComponent<Camera>()->targetTexture == Panel().renderTexture);

    EXPECT_EQ(Recorded("level"), (std::vector<std::string>{"progression:Order1_level01_Started", "analytics:level_start",
                                                            "analytics:Order1_level01_Started"}));
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(LevelEnd, FiveRecordsGiveLegsOfAFifthOfTheTotalQuarteredAndTheirWaitPerBox) {
    LoadLevel("level01");
    Earn({"school", "fight", "job", "fight", "grave"});
    EXPECT_FLOAT_EQ(Panel().DelayBetweenBoxes(), 0.6f);

    StartReport();
    EXPECT_TRUE(ReportCamera().gameObject().activeSelf());
    EXPECT_TRUE(Part("ReportView").gameObject().activeSelf());
    EXPECT_TRUE(Part("Board").gameObject().activeSelf());
    EXPECT_TRUE(Panel().rawImage->enabled());

    // The score grows when the line arrives: one delay (four 0.15 s legs) after each move starts.
    std::vector<float> arrivals;
    int lastScore = 0;
    float zoomOut = -1;
    for (int frame = 1; frame <= 1200; ++frame) {
        engine.Step(kFrame);
        if (Panel().GetScore() != lastScore) {  // every arrival changes the running total here
            arrivals.push_back(static_cast<float>(frame) * kFrame);
            lastScore = Panel().GetScore();
        }
        if (zoomOut < 0 && ZoomedOut()) zoomOut = static_cast<float>(frame) * kFrame;
    }
    ASSERT_EQ(arrivals.size(), 5u);
    const float firstMove = 0.6f + kReveal;
    for (size_t i = 0; i < arrivals.size(); ++i)
        EXPECT_NEAR(arrivals[i], firstMove + kPerBox * static_cast<float>(i) + 0.6f, 4 * kFrame) << i;
    EXPECT_NEAR(zoomOut, firstMove + 5 * kPerBox + kReveal, 2 * kFrame);
    EXPECT_EQ(Panel().GetScore(), 2 - 3 + 1 - 3 + 1);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(LevelEnd, LineRunsUpToTheMiddleHeightAcrossAndUpIntoTheNextBox) {
    LoadLevel("level01");
    Earn({"school", "fight", "job", "fight", "grave"});
    StartReport();
    // The second move, school -> fight, starts one delay plus the reveal time plus one box in.
    const float moveStart = 0.6f + kReveal + kPerBox;
    struct Sample {
        float time;
        Vector3 at;
    };
    std::vector<Sample> samples;
    for (int frame = 1; frame <= static_cast<int>((moveStart + 0.7f) / kFrame); ++frame) {
        engine.Step(kFrame);
        samples.push_back({static_cast<float>(frame) * kFrame, Line()});
    }
    const Vector3 p1 = Box(0).transform().position(), p4 = Box(1).transform().position();
    const float h = (p1.y + p4.y) / 2;
    const std::vector<Vector3> corners = {Vector3(p1.x, h, p4.z), Vector3(p4.x, h, p4.z), p4};
    // Each corner is reached a 0.15 s leg after the one before (the first leg, to the box the
    // line already stands on, takes its 0.15 s too); between them the line keeps to the leg.
    float legStart = moveStart + 0.15f;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const auto reached = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) {
            return s.time > legStart - 0.1f && Distance(s.at, corners[corner]) < 1e-3f;
        });
        ASSERT_NE(reached, samples.end()) << corner;
        EXPECT_NEAR(reached->time, legStart + 0.15f, 3 * kFrame) << corner;
        for (const Sample& s : samples) {
            if (s.time <= legStart + 2 * kFrame || s.time >= reached->time) continue;
            // Up from the box, across at mid height, up into the new box.
            const float along = corner == 1 ? s.at.y : s.at.x;
            EXPECT_NEAR(along, corner == 0 ? p1.x : corner == 1 ? h : p4.x, 1e-3f) << corner << " " << s.time;
        }
        legStart = reached->time;
    }
}

TEST_F(LevelEnd, LastBoxShowsTheSignOfTheTotalAndTheRecordKeepsItsScore) {
    LoadLevel("level01");
    Earn({"fight", "fight", "grave"});  // -3 -3 +1
    StartReport();
    ASSERT_GT(TimeUntilZoomOut(10), 0);
    Run(kReveal + 2 * kFrame);  // with three records a move outlasts its box's wait: let it type
    LifeReportBox& last = Box(3);
    EXPECT_EQ(Panel().GetScore(), -5);
    EXPECT_EQ(last.ShownScore(), -5);
    EXPECT_TRUE(last.scoreImage->enabled());
    EXPECT_TRUE(last.scoreImage->sprite() == last.scoreSprites[1]);
    EXPECT_TRUE(last.backgroundImage->sprite() == last.backgroundSprites[1]);
    EXPECT_EQ(Record("grave")->score, 1);  // a replay counts the record as authored
    EXPECT_EQ(last.choiceText->text(), "Died old");
}

TEST_F(LevelEnd, ReachedBoxTypesItsTextOverTheRevealTimeAndShowsItsIcon) {
    LoadLevel("level01");
    Earn({"school"});
    StartReport();
    Run(3.0f + kReveal + 3.0f - kFrame);  // the line arrives at the end of this frame or the next
    ASSERT_TRUE(lt::test::StepUntil(engine, [this] { return Panel().GetScore() != 0; }, 2, kFrame))
        << "the line did not reach the box";
    const std::string full = "Went to school";
    LifeReportBox& box = Box(0);
    EXPECT_EQ(box.choiceText->text(), "W");
    Run(0.15f);
    const std::string half = box.choiceText->text();
    EXPECT_EQ(full.rfind(half, 0), 0u) << half;  // a prefix
    EXPECT_NEAR(static_cast<float>(half.size()), full.size() / 2.0f, 1.5f);
    EXPECT_TRUE(box.sunburstImage->enabled());
    Run(0.16f);
    EXPECT_EQ(box.choiceText->text(), full);
    EXPECT_EQ(box.scoreImage->color(), Color::White());
    EXPECT_EQ(box.backgroundImage->color(), Color::White());
    EXPECT_EQ(box.choiceText->color(), Color::Black());
    // Boxes the line never reached are revealed but keep an empty label and a hidden icon.
    EXPECT_EQ(Box(1).choiceText->text(), "");
    EXPECT_EQ(Box(1).scoreImage->color().a, 0.0f);
}

struct ReportCase {
    const char* name;
    const char* scene;
    std::vector<std::string> earned;
    int score;
    float zoomOutAfter;  // seconds from the report's start
    float cameraX;       // local x the camera zooms out to
};
// A failing case names itself, not its bytes.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class ReportCases : public LevelEnd, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportCases, CompletesAndZoomsOutOverTheBoard) {
    const ReportCase& c = GetParam();
    LoadLevel(c.scene);
    Earn(c.earned);
    StartReport();
    EXPECT_NEAR(TimeUntilZoomOut(20), c.zoomOutAfter, 2 * kFrame);
    EXPECT_EQ(Panel().GetScore(), c.score);
    Run(0.5f + kFrame);
    EXPECT_NEAR(Distance(Part("Board/ReportCamera").localPosition(), Vector3(c.cameraX, 0, -14500)), 0, 1e-2f);
    EXPECT_NEAR(Distance(Part("Canvas/Mask").localPosition(), Vector3(0, 553, 0)), 0, 1e-2f);
    const Vector2 maskSize = Part("Canvas/Mask").gameObject().GetComponent<RectTransform>()->size();
    EXPECT_NEAR(maskSize.x, 800, 1e-2f);
    EXPECT_NEAR(maskSize.y, 475, 1e-2f);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    LevelEnd, ReportCases,
    ::testing::Values(
        // Records with no box on the board count for the delay but are passed at once.
        ReportCase{"SkipsRecordsWithoutABox", "level01", {"blank", "stray", "school"}, 2, 1.0f + kReveal + kPerBox + kReveal,
                   515},
        // Nothing earned: the delay is the whole budget, so the report still ends.
        ReportCase{"NothingEarned", "level01", {}, 0, 3.0f + kReveal + kReveal, 515},
        // An empty board has no last box: the camera stays centred.
        ReportCase{"EmptyBoard", "level_empty", {"school"}, 0, 3.0f + kReveal + kReveal, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Buttons ----

std::vector<std::string>* g_flow = nullptr;
void OnWin() { g_flow->push_back("win"); }
void OnLose() { g_flow->push_back("lose"); }
void OnSceneLoad() { g_flow->push_back("load"); }
void OnSceneEnd() {
    const GameManager& manager = *SceneInstance<GameManager>::Find();
    g_flow->push_back(std::string("end") + (manager.isRestart ? " restart" : "") + (manager.isFailPass ? " failpass" : ""));
}

struct ButtonCase {
    const char* name;
    bool next;           // the next-level button, else restart
    bool finalSegment;   // the level's current segment is its final one
    std::vector<std::string> flow;
    int storedLevel;
    const char* sceneAfter;
    std::vector<std::string> analytics;
};
// A failing case names itself, not its bytes.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class Buttons : public LevelEnd, public ::testing::WithParamInterface<ButtonCase> {
protected:
    Buttons() { g_flow = &flow; }
    ~Buttons() override { g_flow = nullptr; }
    std::vector<std::string> flow;
};

TEST_P(Buttons, LeaveTheLevelOnceWithTheirEventsAndAnalytics) {
    const ButtonCase& c = GetParam();
    LoadLevel("level01");
    MakeCurrent(c.finalSegment ? "Final" : "Middle");
    Earn({"school"});
    EventManager::OnAfterLifeCompleted.Invoke();
    EventManager::OnWin.Add(&OnWin);
    EventManager::OnLose.Add(&OnLose);
    EventManager::OnSceneEnd.Add(&OnSceneEnd);
    EventManager::OnSceneLoad.Add(&OnSceneLoad);
    const Ref<LevelEndPanel> before = &Panel();

    Button& button = *Part(c.next ? "Canvas/Next" : "Canvas/Restart").gameObject().GetComponent<Button>();
    button.Click();
    button.Click();  // no longer interactable
    Part(c.next ? "Canvas/Restart" : "Canvas/Next").gameObject().GetComponent<Button>()->Click();
    EXPECT_EQ(flow, c.flow);
    EXPECT_TRUE(Earned().LifeReports.empty());
    EXPECT_EQ(PreferenceManager::CurrentLevel(), c.storedLevel);
    std::vector<std::string> expected = {"progression:Order1_level01_Started", "analytics:level_start",
                                         "analytics:Order1_level01_Started"};
    expected.insert(expected.end(), c.analytics.begin(), c.analytics.end());
    EXPECT_EQ(Recorded("level"), expected);

    Run(0.25f);
    EXPECT_EQ(ActiveScene(), c.sceneAfter);
    EXPECT_FALSE(before);  // the old level is gone either way
    EXPECT_EQ(flow, c.flow);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    LevelEnd, Buttons,
    ::testing::Values(
        ButtonCase{"NextAfterTheFinalSegment", true, true, {"win", "end"}, 2, "map",
                   {"progression:Order2_level01_Completed", "analytics:level_completed",
                    "analytics:Order2_level01_Completed"}},
        ButtonCase{"NextBeforeTheFinalSegment", true, false, {"lose", "end failpass"}, 2, "map",
                   {"progression:Order2_level01_Completed", "analytics:level_completed",
                    "analytics:Order2_level01_Completed"}},
        ButtonCase{"RestartAfterTheFinalSegment", false, true, {"win", "end restart", "load"}, 1, "level01",
                   {"progression:Order1_level01_Restarted", "analytics:level_restart",
                    "analytics:Order1_level01_Restarted"}},
        ButtonCase{"RestartBeforeTheFinalSegment", false, false, {"lose", "end", "load"}, 1, "level01",
                   {"progression:Order1_level01_Restarted", "analytics:level_restart",
                    "analytics:Order1_level01_Restarted"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEnd, ABoardWithoutItsButtonsLogsOneLinePerCallAndStillLeavesTheLevel) {
    LoadLevel("level01");
    MakeCurrent("Final");
    std::vector<std::string> flow;
    g_flow = &flow;
    EventManager::OnSceneLoad.Add(&OnSceneLoad);
    for (const char* button : {"Canvas/Restart", "Canvas/Next"}) engine.DestroyImmediate(Part(button).gameObject());

    EventManager::OnAfterLifeCompleted.Invoke();  // shows the buttons
    Panel().RestartLevel();
    const std::string where = "screens: LevelEndPanel on '" + Panel().gameObject().Path() + "': ";
    EXPECT_EQ(GameErrors(), (std::vector<std::string>{
                                where + "ShowButtons: _restartButton and _nextLevelButton are not set; going on without",
                                where + "RestartLevel: _restartButton and _nextLevelButton are not set; going on without"}));
    EXPECT_EQ(flow, std::vector<std::string>{"load"});
    EventManager::OnSceneLoad.Remove(&OnSceneLoad);
    g_flow = nullptr;
    Run(0.1f);
    EXPECT_EQ(ActiveScene(), "level01");
}

TEST_F(LevelEnd, NextFromTheLargestIntStoredStaysAWholeLevelInRange) {
    StoredSettings::SetInt(PreferenceManager::kCurrentLevelKey, INT_MAX);  // as an old overflow or an edit left it
    LoadLevel("level01");
    MakeCurrent("Final");
    EventManager::OnAfterLifeCompleted.Invoke();
    Part("Canvas/Next").gameObject().GetComponent<Button>()->Click();
    EXPECT_EQ(StoredSettings::GetInt(PreferenceManager::kCurrentLevelKey), PreferenceManager::kMaxLevel);
}

TEST_F(LevelEnd, PanelWithoutABoardOnlyCarriesTheWipeTime) {
    LoadLevel("level01");
    const size_t eventsBefore = Recorded("").size();
    LevelEndPanel& bare = GameObject::Create("Bare").AddComponent<LevelEndPanel>();
    Earn({"school"});
    Run(0.05f);
    EXPECT_TRUE(SceneInstance<LevelEndPanel>::Find() == &bare);
    EXPECT_FLOAT_EQ(bare.CircleTransitionTime, 0.5f);
    EXPECT_FALSE(bare.renderTexture);
    EXPECT_EQ(Earned().LifeReports.size(), 1u);  // nothing cleared
    EXPECT_EQ(Recorded("").size(), eventsBefore);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

class ButtonsWithAds : public EndOfLevelTest {
protected:
    ButtonsWithAds() : EndOfLevelTest(LEVEL_END_FIXTURES, 1.0) { g_flow = &flow; }
    ~ButtonsWithAds() override { g_flow = nullptr; }
    std::vector<std::string> flow;
};

TEST_F(ButtonsWithAds, NextLevelWaitsUntilTheInterstitialHasClosed) {
    LoadLevel("level01");
    MakeCurrent("Final");
    Run(31);  // past the 30 s interval, with an interstitial loaded
    EventManager::OnAfterLifeCompleted.Invoke();
    EventManager::OnWin.Add(&OnWin);
    EventManager::OnSceneEnd.Add(&OnSceneEnd);

    Panel().transform().Find("Canvas/Next")->gameObject().GetComponent<Button>()->Click();
    EXPECT_EQ(flow, std::vector<std::string>{});
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(PreferenceManager::CurrentLevel(), 1);
    int frames = 0;
    while (flow.empty() && frames < 2000) {
        engine.Step(kFrame);
        ++frames;
    }
    EXPECT_GT(static_cast<float>(frames) * kFrame, 4.9f);  // the headless ad shows for 5 s
    EXPECT_EQ(flow, (std::vector<std::string>{"win", "end"}));
    EXPECT_EQ(PreferenceManager::CurrentLevel(), 2);
    Run(0.25f);
    EXPECT_EQ(ActiveScene(), "map");
}

}  // namespace
}  // namespace lifetrail::test
