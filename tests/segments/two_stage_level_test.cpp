// The two-stage fixture level (lv.json: stages S1 and S2; short names keep every analytics id
// within the progression service's 32-character limit), loaded from its scene file and run
// headless in fixed steps.

#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/rigidbody.h"
#include "player/life_point.h"
#include "player/player_movement.h"
#include "segments/life_report.h"
#include "segments/counter_enabler.h"
#include "segments/event_firer.h"
#include "segments/section_loader.h"
#include "segment_fixture.h"

namespace lifetrail::test {
namespace {

// Part of each debug log line and analytics id the tests expect for the first stage. A copy made
// by a restart must report the same tag.
constexpr const char* kTag1 = "Order1_lv_S1";
constexpr const char* kTag2 = "Order1_lv_S2";

// The base constructor has already built the engine, services and level singletons when this one
// loads the level, so the stage finds them as it wakes.
class TwoStageLevel : public SegmentTest {
protected:
    TwoStageLevel() {
        LoadLevel("lv.json");
        // Five frames of 0.02 s, enough for the first stage to start and log it. Times in the
        // tests count from here, so a following Run(1.0f) ends 1.1 s after loading.
        Run(0.1f);
    }

    // Looked up by path on each call, and the tests also use it on a stage that is already
    // switched off. After a restart "S1" still means the old stage; the new one is "S1(Clone)".
    Segment& first() { return SegmentAt("S1"); }
    Segment& second() { return SegmentAt("S2"); }
    SegmentController& controller() { return *SceneInstance<SegmentController>::Find(); }
    GameObject& door() { return Object("S1/Gate/Door"); }

    // Fires the objective's event and lets the wiring in the scene file open the gate, so the
    // tests cover that wiring too. The effects on the door, the tick and the next stage are there
    // when the call returns.
    void OpenGateByObjective() { Object("S1/Objective").GetComponent<EventFirer>()->TriggerEvent(); }
    /// The first stage's player walks into its gate.
    void EnterGate() {
        // The player is placed in the gate directly, without path finding, and three frames follow
        // so that the gate can notice it.
        Object("S1/Player").transform().SetPosition(Vector3(0, 0, 10));
        Run(0.06f);
    }
    // Stays at 0 until the player has passed the gate, then reads 1.
    static size_t EarnedCount() { return Content().LoadAsset<LifeReportSO>("segments/earned.json")->LifeReports.size(); }
};

TEST_F(TwoStageLevel, FirstStageStartsByItselfAndTheOtherStaysHidden) {
    EXPECT_TRUE(controller().CurrentSegment() == &first());
    // With no earlier stage to name, the previous segment is the first stage itself, not null.
    EXPECT_TRUE(controller().PreviousSegment() == &first());
    // Hiding works on the stage's children, so they are what is checked here, not the stage
    // object.
    for (Transform* child : second().transform().children()) EXPECT_FALSE(child->gameObject().activeSelf()) << child->name();
    for (Transform* child : first().transform().children()) EXPECT_TRUE(child->gameObject().activeSelf()) << child->name();
    EXPECT_EQ(DebugLines(), std::vector<std::string>{std::string("Event Debug Segment Started: ") + kTag1});
    // The level opens from behind a closed black screen.
    EXPECT_GT(WipeRadius(), 0.0f);
    // A radius of 0 is a closed screen and 1 a fully open one. It is already above 0 after 0.1 s
    // and has reached 1 by 0.6 s.
    Run(0.5f);
    EXPECT_FLOAT_EQ(WipeRadius(), 1.0f);
    EXPECT_EQ(counter->counterText->text(), "0 / 3");
    EXPECT_TRUE(Object("S1/Gate/Door").GetComponent<NavMeshObstacle>()->isCarving());
}

TEST_F(TwoStageLevel, BeforeEndKeepsTheStageOutOfLaterPathBuilds) {
    const NavMeshModifier* modifier = second().GetComponent<NavMeshModifier>();
    ASSERT_NE(modifier, nullptr);
    ASSERT_FALSE(modifier->ignoreFromBuild);  // a hidden stage has not been baked yet
    int beforeEnds = 0;
    // A listener has to be a component with a member function, so the count is kept in the test
    // and reached through a pointer.
    struct Counter : Component {
        int* count = nullptr;
        void Count() { ++*count; }
    };
    Counter& listener = GameObject::Create("Listener").AddComponent<Counter>();
    listener.count = &beforeEnds;
    second().OnBeforeEnd.Add(&listener, &Counter::Count);
    // Called directly, without a gate passage, so that the flag below can only come from this
    // step.
    second().SegmentBeforeEnd();
    EXPECT_EQ(beforeEnds, 1);
    EXPECT_TRUE(modifier->ignoreFromBuild);
}

TEST_F(TwoStageLevel, GatePassageRunsTheWholeProgression) {
    // The player may not move at once; by 1.1 s after loading its movement is released.
    Run(1.0f);
    ASSERT_TRUE(Object("S1/Player").GetComponent<PlayerMovement>()->CanMove());

    OpenGateByObjective();
    // No frame has run since the objective fired: the obstacle, the tick and the next stage's
    // children must all change within the call.
    EXPECT_FALSE(door().GetComponent<NavMeshObstacle>()->enabled());
    EXPECT_TRUE(tick->activeSelf());
    for (Transform* child : second().transform().children()) EXPECT_TRUE(child->gameObject().activeSelf());
    // Gives the door time to finish its swing and the next stage time to be in place.
    Run(1.06f);
    // The next stage's join point lies on the gate's port point.
    EXPECT_NEAR(Distance(Object("S2/Join").transform().position(), Vector3(0, 0, 12)), 0, 1e-3f);
    // A quarter turn the negative way: -90 degrees reads as 270 in the 0 to 360 range.
    EXPECT_NEAR(door().transform().eulerAngles().y, 270, 0.01f);

    EnterGate();
    // The way is blocked again and the life report stored as soon as the player is in, while the
    // current segment changes only once the door has closed.
    EXPECT_TRUE(door().GetComponent<NavMeshObstacle>()->isCarving());
    EXPECT_EQ(EarnedCount(), 1u);
    EXPECT_TRUE(controller().CurrentSegment() == &first());  // the door is still closing
    Run(0.8f);
    EXPECT_TRUE(controller().CurrentSegment() == &second());
    EXPECT_TRUE(controller().PreviousSegment() == &first());
    // Folds a full turn to the closed angle: 360 + 360 = 720, and the remainder by 360 is 0.
    EXPECT_NEAR(std::fmod(door().transform().eulerAngles().y + 360, 360), 0, 0.01f);

    Run(0.6f);  // 0.8 s after its end the old stage sinks 12 units in 0.5 s and is switched off
    EXPECT_FALSE(first().gameObject().activeSelf());
    EXPECT_NEAR(first().transform().position().y, -12, 1e-3f);

    const std::vector<std::string> lines = DebugLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string("Event Debug Segment Started: ") + kTag1);
    EXPECT_EQ(lines[1], std::string("Event Debug Segment Completed: ") + kTag1);
    // The seconds in the middle of this line depend on timing, so only its beginning and its
    // ending are compared.
    EXPECT_EQ(lines[2].rfind(std::string("Event Debug Segment Duration: ") + kTag1 + ": ", 0), 0u);
    EXPECT_TRUE(lines[2].ends_with("sec: Completed")) << lines[2];
    EXPECT_EQ(lines[3], std::string("Event Debug Segment Started: ") + kTag2);

    // The order is part of the check. Start and completion go to progression first and then to
    // analytics, while the duration goes to analytics first. All of the first stage's end events
    // come before the second stage's start.
    const std::string t1 = kTag1, t2 = kTag2;
    const std::vector<std::string> expected = {
        "progression:" + t1 + "_Started",       "analytics:segment_start",
        "analytics:" + t1 + "_Started",         "progression:" + t1 + "_Completed",
        "analytics:segment_complete",           "analytics:" + t1 + "_Completed",
        "analytics:segment_duration",           "analytics:" + t1 + "_Completed_Duration",
        "progression:" + t1 + "_Completed_Duration", "progression:" + t2 + "_Started",
        "analytics:segment_start",              "analytics:" + t2 + "_Started"};
    // Keeps only names with "segment" or a stage tag in them, so other events of the services
    // cannot upset the exact comparison.
    std::vector<std::string> recorded;
    for (const std::string& name : Recorded())
        if (name.find("segment") != std::string::npos || name.find("_lv_") != std::string::npos) recorded.push_back(name);
    EXPECT_EQ(recorded, expected);
}

TEST_F(TwoStageLevel, AnotherColliderInTheGateChangesNothing) {
    OpenGateByObjective();
    Run(1.06f);
    GameObject& ball = GameObject::Create("Ball");
    // Kinematic, so gravity does not pull the ball out of the gate during the run.
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    ball.AddComponent<BoxCollider>();
    ball.transform().SetPosition(Vector3(0, 0, 10));
    // Longer than the 0.86 s in which the player's own passage changes the stage, so a wrong
    // reaction to the ball would show by now.
    Run(1.0f);
    EXPECT_TRUE(controller().CurrentSegment() == &first());
    EXPECT_FALSE(door().GetComponent<NavMeshObstacle>()->enabled());
    EXPECT_EQ(EarnedCount(), 0u);
}

TEST_F(TwoStageLevel, FailedStageReportsFailed) {
    Run(1.0f);
    controller().FailSegment(0);
    EXPECT_TRUE(first().IsFailed);
    const std::vector<std::string> lines = DebugLines();
    // A failed stage still logs the "Completed" line. The outcome stands at the end of the
    // duration line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], std::string("Event Debug Segment Completed: ") + kTag1);
    EXPECT_TRUE(lines[2].ends_with("sec: Failed")) << lines[2];
    EXPECT_EQ(RecordedNamed(std::string(kTag1) + "_Failed").size(), 2u);  // progression and analytics
    EXPECT_EQ(RecordedNamed("segment_complete").size(), 1u);
    const std::vector<RecordedEvent> duration = RecordedNamed("segment_duration");
    ASSERT_EQ(duration.size(), 1u);
    // The flag is recorded as the text "False", not as a JSON boolean.
    EXPECT_NE(duration[0].line.find("\"completed\":\"False\""), std::string::npos) << duration[0].line;
}

TEST_F(TwoStageLevel, FinalStageEndsCompletedBehindTheWipe) {
    bool closed = false;
    struct Flag : Component {
        bool* closed = nullptr;
        void OnClose() { *closed = true; }
    };
    Flag& flag = GameObject::Create("Watcher").AddComponent<Flag>();
    flag.closed = &closed;
    // Subscribed before the stage ends, since the closing of the screen is a single moment that a
    // later look at the radius would not prove.
    SceneInstance<CircleTransition>::Find()->OnBlackScreenClose.Add(&flag, &Flag::OnClose);

    OpenGateByObjective();
    Run(1.06f);
    EnterGate();
    Run(0.8f);
    ASSERT_TRUE(controller().CurrentSegment() == &second());
    // Failing the last stage counts as finishing the level: IsFailed stays false and the reports
    // say Completed.
    controller().FailSegment(0);
    EXPECT_FALSE(second().IsFailed);
    EXPECT_TRUE(DebugLines().back().ends_with("sec: Completed")) << DebugLines().back();
    EXPECT_EQ(RecordedNamed(std::string(kTag2) + "_Completed").size(), 2u);
    Run(0.6f);
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(WipeRadius(), 0.0f);
    // The final stage stays 0.8 + 2 s plus the end screen's wipe time (0.5 s), then hides.
    Run(2.6f);
    EXPECT_TRUE(second().gameObject().activeSelf());
    // The wait adds up to 0.8 + 2 + 0.5 = 3.3 s. The check above comes at 0.6 + 2.6 = 3.2 s, just
    // before it, and this step moves on to 3.4 s.
    Run(0.2f);
    EXPECT_FALSE(second().gameObject().activeSelf());
    EXPECT_NEAR(second().transform().position().y, 0, 1e-4f);  // it never sinks
}

TEST_F(TwoStageLevel, RestartRecreatesTheStageBehindTheWipe) {
    Run(1.0f);
    // Kept for the comparison with the copy, which must carry on the first attempt's start time.
    const float startTime = first().SegmentStartTime;
    LifePoint& lives = *Object("S1/Player/Lives").GetComponent<LifePoint>();
    lives.LoseLifePoint();  // its callback restarts the stage after 1 s
    EXPECT_EQ(lives.LifeCount, 1);
    EXPECT_TRUE(log.Contains(std::string("Event Debug Segment: ") + kTag1 + " Life Lost"));

    // Just past the 1 s delay of the callback, so the wipe has begun to close.
    Run(1.04f);
    EXPECT_LT(WipeRadius(), 1.0f);  // closing around the player
    Run(1.9f);
    EXPECT_TRUE(first().gameObject().activeSelf());
    // The swap falls between 1.04 + 1.9 = 2.94 s and 3.00 s after the life was lost. Until then
    // the old stage stays visible behind the closing wipe.
    Run(0.06f);
    EXPECT_FALSE(first().gameObject().activeSelf());

    Segment& copy = SegmentAt("S1(Clone)");
    EXPECT_TRUE(controller().CurrentSegment() == &copy);
    EXPECT_TRUE(controller().PreviousSegment() == &first());
    EXPECT_EQ(copy.GetSegmentName(), "S1");  // a copy reports under its stage's own id
    EXPECT_EQ(copy.GetSegmentTag(), kTag1);
    // The copy keeps the path of its template, so it can be re-created in its turn.
    EXPECT_EQ(copy.SegmentTemplate(), "segments/stage_one.json");
    EXPECT_FLOAT_EQ(copy.SegmentStartTime, startTime);
    EXPECT_EQ(copy.SectionLoaders().size(), 1u);
    // The copy's gate must lead to the second stage that stands in this scene, or the passage
    // would go nowhere useful.
    EXPECT_TRUE(copy.SectionLoaders()[0]->NextSegment() == &second());
    EXPECT_EQ(Object("S1(Clone)/Player/Lives").GetComponent<LifePoint>()->LifeCount, 1);
    EXPECT_EQ(DebugLines().size(), 2u);  // a copy sends no start analytics
    // The copy's own wiring still reaches the HUD's counter.
    Object("S1(Clone)/Coin").GetComponent<EventFirer>()->TriggerEvent();
    EXPECT_EQ(SceneInstance<CounterEnabler>::Find()->counterValue, 1);

    // The copy's life icon appears about 0.5 s after the swap: still hidden after 0.46 s, shown
    // after 0.52 s.
    Run(0.46f);
    EXPECT_FALSE(Object("S1(Clone)/Player/Lives/Icon").activeSelf());
    Run(0.06f);
    EXPECT_TRUE(Object("S1(Clone)/Player/Lives/Icon").activeSelf());
    EXPECT_EQ(Object("S1(Clone)/Player/Lives/Icon/Count").GetComponent<Text>()->text(), "1");
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});

    // The copy's end reports the time since the first attempt began.
    copy.IsFailed = true;
    // Read before the stage ends, with no frame in between, so the test and the report use the
    // same time.
    const float now = Time::time();
    copy.SegmentEnd();
    EXPECT_TRUE(DebugLines().back().ends_with("sec: Failed"));
    EXPECT_TRUE(DebugLines().back().starts_with(std::string("Event Debug Segment Duration: ") + kTag1 + ": ")) << DebugLines().back();
    // Whole seconds, cut and not rounded: about 4.6 s since the first attempt began gives ": 4".
    // Counting from the copy's creation would give 0.
    EXPECT_NE(DebugLines().back().find(": " + std::to_string(static_cast<int>(now - startTime))), std::string::npos);
}

TEST_F(TwoStageLevel, ACopyWithMoreGatesThanTheFailedStageLinksWhatItCanAndSaysSoOnce) {
    // Plays the part of a copy whose failed stage had no gates, while this stage has one.
    // Comparing the whole error list also proves that the message comes once.
    first().SetSectionLoaders({});
    EXPECT_EQ(GameErrors(), std::vector<std::string>{"segments: Segment on 'S1': SetSectionLoaders: the copy has 1 gates, "
                                                     "the failed segment 0; the extra gates keep the next segments their "
                                                     "template gives"});
    ASSERT_EQ(first().SectionLoaders().size(), 1u);
    EXPECT_TRUE(first().SectionLoaders()[0]->NextSegment() == &second());
}

TEST_F(TwoStageLevel, RestartOfARestartedCopyRelinksItsGatesTheSameWay) {
    Run(1.0f);
    Object("S1/Player/Lives").GetComponent<LifePoint>()->LoseLifePoint();
    // Past the swap at about 3 s and the icon's appearance half a second later, so the copy has
    // settled before it is restarted.
    Run(3.6f);
    Segment& copy = *controller().CurrentSegment();
    ASSERT_TRUE(&copy != &first());
    // A revive gives one life and runs the callback: the copy is re-created in turn.
    copy.SegmentPlayer()->GetComponentInChildren<LifePoint>(true)->TaskOnRewardedSuccess();
    Run(3.1f);
    Segment& second_copy = *controller().CurrentSegment();
    ASSERT_TRUE(&second_copy != &copy);
    EXPECT_FALSE(copy.gameObject().activeSelf());
    // The previous segment is the copy just replaced, not the stage the level began with.
    EXPECT_TRUE(controller().PreviousSegment() == &copy);
    ASSERT_EQ(second_copy.SectionLoaders().size(), 1u);
    EXPECT_TRUE(second_copy.SectionLoaders()[0]->NextSegment() == &second());
    EXPECT_EQ(second_copy.SegmentPlayer()->GetComponentInChildren<LifePoint>(true)->LifeCount, 1);
    // The start time is handed on through both restarts, so the duration still counts from the
    // first attempt.
    EXPECT_FLOAT_EQ(second_copy.SegmentStartTime, first().SegmentStartTime);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lifetrail::test
