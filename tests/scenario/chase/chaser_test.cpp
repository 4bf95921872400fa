// The chase game: the chase, the warning and lunge, the catch during the jump, the missed jump
// with its get-up and cool-down, and a target the chaser can never reach.

#include "chase_fixture.h"
#include "scenario/chase/chaser.h"
#include "segments/event_transfer_object.h"

namespace lifetrail::test {
namespace {

class Chase : public ChaseTest {
protected:
    Chase() : ChaseTest("chase.json") {
        Agent("Target").SetEnabled(true);
        Agent("FarTarget").SetEnabled(true);
    }

    static bool SignShown(const char* chaser = "Chaser") {
        return Find(chaser).transform().Find("Sign")->gameObject().activeSelf();
    }
    static float Gap(const char* a, const char* b) { return Distance(PositionOf(a), PositionOf(b)); }
    static bool Jumping() { return TriggerSet("Chaser", "JumpTrigger"); }
    static void RaiseRelayEvent() { Find<EventTransferObject>("Relay").TryGetEventByName("Chase")->EventAction.Invoke(); }
};

TEST_F(Chase, AttackWarnsLungesAndCatchesTheTargetWithinReachMidJump) {
    Find<Chaser>("Chaser").EnableChasing();
    RaiseRelayEvent();
    EXPECT_EQ(Notes(), std::vector<std::string>{"listener heard"});
    ChaseNotes::notes.clear();

    ASSERT_TRUE(RunUntil([] { return SignShown(); }, 6));
    const float attack = Time::time();
    EXPECT_LE(Gap("Chaser", "Target"), 3.0f);
    EXPECT_GT(Gap("Chaser", "Target"), 2.5f);
    EXPECT_FALSE(Agent("Chaser").enabled());
    EXPECT_FLOAT_EQ(Find<Animator>("Chaser").GetFloat("Blend"), 3.5f);  // the agent's speed setting

    ASSERT_TRUE(RunUntil(Jumping, 1));
    EXPECT_NEAR(Time::time() - attack, 0.5f, 0.03f);  // the wind-up
    EXPECT_FALSE(SignShown());
    EXPECT_LT(Gap("Chaser", "Target"), 1.5f);  // the lunge closed in

    // The jump would carry the chaser five units on, well past the target: the catch comes first.
    ASSERT_TRUE(RunUntil([] { return !Notes().empty(); }, 0.5f));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"target caught", "chaser caught"}));
    EXPECT_LT(Gap("Chaser", "Target"), 0.8f);
    EXPECT_LT(PositionOf("Chaser").z, PositionOf("Target").z);
    EXPECT_FALSE(Find<Chaser>("Chaser").enabled());
    EXPECT_FALSE(Agent("Target").enabled());

    const Vector3 caughtAt = PositionOf("Chaser");
    RaiseRelayEvent();  // the chaser's listener has stopped
    Run(1);
    EXPECT_EQ(Notes().size(), 2u);
    EXPECT_EQ(PositionOf("Chaser"), caughtAt);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(Chase, TargetBeyondReachIsChasedForeverWithoutAWarningUntilTheChaseStops) {
    Chaser& patient = Find<Chaser>("Patient");
    patient.EnableChasing();
    const float startGap = Gap("Patient", "FarTarget");
    for (int i = 0; i < static_cast<int>(8 / kFrame); ++i) {
        engine.Step(kFrame);
        ASSERT_FALSE(SignShown("Patient")) << "at " << Time::time();
    }
    EXPECT_LT(Gap("Patient", "FarTarget"), startGap - 5);  // it ran to the floor's edge
    EXPECT_GT(Gap("Patient", "FarTarget"), 3.0f);
    EXPECT_FLOAT_EQ(Find<Animator>("Patient").GetFloat("Blend"), 3.5f);

    patient.StopChasing();
    EXPECT_FALSE(patient.enabled());
    EXPECT_TRUE(Agent("Patient").isStopped());
    EXPECT_EQ(Find<Animator>("Patient").GetFloat("Blend"), 0.0f);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

/// Where the target steps during the first frame of the jump, and whether the chaser, missing it,
/// gets up injured (the target within the start distance + 1 of where the jump ends).
struct Miss {
    const char* name;
    Vector3 step;
    bool injured;
};
// A failing case names itself, not its bytes.
void PrintTo(const Miss& c, std::ostream* out) { *out << c.name; }

class MissedJump : public Chase, public ::testing::WithParamInterface<Miss> {};

TEST_P(MissedJump, GetsUpInjuredOnlyNearTheTargetThenRunsAndSpeedsUp) {
    Find<Chaser>("Chaser").EnableChasing();
    ASSERT_TRUE(RunUntil(Jumping, 7));
    Agent("Target").Warp(PositionOf("Target") + GetParam().step);
    ASSERT_TRUE(RunUntil([] { return Agent("Chaser").enabled(); }, 1));
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(TriggerSet("Chaser", "InjuredTrigger"), GetParam().injured);
    EXPECT_NEAR(Agent("Chaser").speed, 1.0f, 0.04f);

    if (GetParam().injured) {
        // Lying near the target for 2 s before running on.
        Run(1.9f);
        EXPECT_FALSE(TriggerSet("Chaser", "RunTrigger"));
        Run(0.2f);
        EXPECT_TRUE(TriggerSet("Chaser", "RunTrigger"));
    } else {
        EXPECT_TRUE(TriggerSet("Chaser", "RunTrigger"));
        Run(2.1f);
        EXPECT_NEAR(Agent("Chaser").speed, 4.5f, 0.06f);  // from 1, by 1.75 each second for 2 s
    }
}

INSTANTIATE_TEST_SUITE_P(Chase, MissedJump,
                         ::testing::Values(Miss{"TargetStepsAsideNear", Vector3(2, 0, 3), true},
                                           Miss{"TargetStepsFarAside", Vector3(8, 0, 0), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chase, NoNewAttackUntilTwoSecondsAfterAMissedJumpEvenWithTheTargetClose) {
    Find<Chaser>("Chaser").EnableChasing();
    ASSERT_TRUE(RunUntil(Jumping, 7));
    Agent("Target").Warp(PositionOf("Target") + Vector3(8, 0, 0));
    ASSERT_TRUE(RunUntil([] { return Agent("Chaser").enabled(); }, 1));
    const float jumpEnded = Time::time();
    Agent("Target").Warp(PositionOf("Chaser") + Vector3(0, 0, 2));

    ASSERT_TRUE(RunUntil([] { return SignShown(); }, 3));
    EXPECT_GE(Time::time() - jumpEnded, 2.0f - 1e-4f);
    EXPECT_LE(Time::time() - jumpEnded, 2.03f);
    EXPECT_LE(Gap("Chaser", "Target"), 3.0f);
}

}  // namespace
}  // namespace lifetrail::test
