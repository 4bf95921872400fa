// The props of movers.json that a designer callback sets moving: the shattering pane, the pond
// that grows back, the thrown bomb, the geyser's cycle, the gate and the herd.

#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "scenario/props/gaizer.h"
#include "scenario/props/glass_panel.h"
#include "scenario/props/tweened_props.h"
#include "scenario/props/water.h"
#include "scenario_test.h"

namespace lifetrail::test {
namespace {

// Sets off each moving prop of the yard through its own method and samples its transform, collider
// or body at chosen times. The constructor runs one frame before any test body, and the geyser
// test relies on that when it looks for the start line in the log. Tests move targets or call a
// prop again partway, to show which values are fixed at the start of a motion and which are read
// later.
class Movers : public ScenarioTest {
protected:
    Movers() : ScenarioTest(PROPS_FIXTURES) {
        Load("movers.json");
        Frames(1);
    }
    static Vector3 At(std::string_view path) { return Find(path).transform().position(); }
    static float Yaw(std::string_view path) { return Find(path).transform().eulerAngles().y; }
};

TEST_F(Movers, PaneShattersIntoShardsThatFlyAndShrinkAway) {
    Find<Glass_Panel>("Yard/Pane").Shatter();
    EXPECT_EQ(GameObject::Find("Yard/Pane/Whole"), nullptr);
    for (const char* shard : {"Yard/Pane/Broken/Left", "Yard/Pane/Broken/Right"}) {
        // The shards must be free and solid as soon as the call returns, since no frame has run
        // yet.
        EXPECT_FALSE(Find<Rigidbody>(shard).isKinematic()) << shard;
        EXPECT_FALSE(Find<Collider>(shard).isTrigger()) << shard;
    }
    // The impulse shows up as velocity only after a physics step, hence one frame before reading
    // it.
    Frames(1);
    for (const char* shard : {"Yard/Pane/Broken/Left", "Yard/Pane/Broken/Right"}) {
        const Vector3 v = Find<Rigidbody>(shard).velocity();  // mass 1: the impulse itself
        EXPECT_GT(Magnitude(v), 0) << shard;
        // The limit holds for each axis on its own, so a shard flying along a diagonal may reach
        // about 17.3 in all.
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(v[axis]), 10.01f) << shard;
    }
    Run(1);
    EXPECT_EQ(Find("Yard/Pane/Broken/Left").transform().localScale(), vec3::zero);
}

TEST_F(Movers, RandomDirectionSpansMinusOneToOneOnEachAxis) {
    const Glass_Panel& pane = Find<Glass_Panel>("Yard/Pane");
    // Each bound starts at the opposite end of the range, so the first draw replaces both.
    Vector3 low(1), high(-1);
    for (int i = 0; i < 500; ++i) {
        const Vector3 d = pane.RandomDirection();
        low = glm::min(low, d);
        high = glm::max(high, d);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(low[axis], -1);
        // If the draws are uniform, the chance that 500 of them all miss the last twentieth of the
        // range is about 0.95 to the power 500, far below one in a billion.
        EXPECT_LT(low[axis], -0.9f);
        EXPECT_LE(high[axis], 1);
        EXPECT_GT(high[axis], 0.9f);
    }
}

TEST_F(Movers, PondIsATenthOfItsSizeUntilItsSegmentStartsThenGrowsBackInASecond) {
    Water& pond = Find<Water>("Yard/Pond");
    pond.SegmentBeforeStart();
    // The small size is 0.1 on each axis, not the authored (4, 1, 4) divided by ten, which would
    // be (0.4, 0.1, 0.4).
    EXPECT_EQ(Find("Yard/Pond").transform().localScale(), Vector3(0.1f));
    Run(1);
    EXPECT_EQ(Find("Yard/Pond").transform().localScale(), Vector3(0.1f));
    pond.SegmentStart();
    Run(0.5f);
    EXPECT_GT(Find("Yard/Pond").transform().localScale().x, 0.1f);
    EXPECT_LT(Find("Yard/Pond").transform().localScale().x, 4);
    Run(0.54f);
    EXPECT_EQ(Find("Yard/Pond").transform().localScale(), Vector3(4, 1, 4));
}

TEST_F(Movers, APondWhoseSegmentStartsWithoutABeforeStartKeepsItsAuthoredSize) {
    // The level's first stage starts by itself, with no before-start step to note the size.
    Find<Water>("Yard/Pond").SegmentStart();
    // The wait is longer than the one-second growth, so a growth towards a size that was never
    // noted would have finished and would show.
    Run(1.1f);
    EXPECT_EQ(Find("Yard/Pond").transform().localScale(), Vector3(4, 1, 4));
}

TEST_F(Movers, BombFliesToWhereItsTargetIsWhenTheThrowBegins) {
    Find<GoblinBomb>("Yard/Bomb").FireTween();
    Run(0.4f);
    EXPECT_EQ(At("Yard/Bomb"), Vector3(0, 0, -20));
    MoveTo("Yard/BombTarget", Vector3(5, 0, -15));  // before the throw: aimed at
    Run(0.3f);
    MoveTo("Yard/BombTarget", Vector3(-5, 0, -25));  // during the flight: ignored
    Run(0.3f);  // about halfway, Linear
    // Halfway from x 0 to x 5 is 2.5. A bomb that followed the second move would be drawn towards
    // x -5 instead.
    EXPECT_NEAR(At("Yard/Bomb").x, 2.5f, 0.2f);
    Run(0.6f);
    EXPECT_EQ(At("Yard/Bomb"), Vector3(5, 0, -15));
}

TEST_F(Movers, GeyserTogglesItsColliderForEver) {
    EXPECT_LT(log.Lines().size(), 100u);
    const auto& lines = log.Lines();
    const auto enable = std::find(lines.begin(), lines.end(), "on enable");
    // Both iterators are checked against the end before the second is read, and start must be the
    // very next line after on enable.
    EXPECT_TRUE(enable != lines.end() && std::next(enable) != lines.end() && *std::next(enable) == "start");

    Gaizer& geyser = Find<Gaizer>("Yard/Geyser");
    const Collider& collider = Find<Collider>("Yard/Geyser");
    geyser.FireRoutine();
    // One cycle is 0.48 + 0.04 + 0.28 = 0.8 s, with the collider going off at about 0.5 s. The
    // second pass shows that the routine repeats.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Run(0.48f);
        EXPECT_TRUE(collider.enabled());
        Run(0.04f);
        EXPECT_FALSE(collider.enabled());
        Run(0.28f);
        EXPECT_TRUE(collider.enabled());
    }
}

TEST_F(Movers, GeyserStartedTwiceTogglesTwiceEachTime) {
    Gaizer& geyser = Find<Gaizer>("Yard/Geyser");
    const Collider& collider = Find<Collider>("Yard/Geyser");
    geyser.FireRoutine();
    geyser.FireRoutine();
    geyser.SetActiveState();  // off, so that the pair of toggles shows
    Run(0.52f);
    // Two toggles in a row cancel out, so the collider stays as it was set by hand. A single
    // routine would have turned it on here, and off at the check below.
    EXPECT_FALSE(collider.enabled());
    geyser.SetActiveState();
    Run(0.3f);
    EXPECT_TRUE(collider.enabled());
}

TEST_F(Movers, GateOpensNinetyDegreesFromItsCurrentYawEachTime) {
    Find<SampleGate>("Yard/Gate").OpenGate();
    EXPECT_FALSE(Find<NavMeshObstacle>("Yard/Gate").enabled());
    Run(1.04f);
    // The yaw goes from 30 to -60 and then to -150, but may be read back as 300 and 210.
    // DeltaAngle compares the directions whatever the number of full turns.
    EXPECT_NEAR(DeltaAngle(Yaw("Yard/Gate"), 30 - 90), 0, 1e-3f);
    Find<SampleGate>("Yard/Gate").OpenGate();
    Run(1.04f);
    EXPECT_NEAR(DeltaAngle(Yaw("Yard/Gate"), 30 - 180), 0, 1e-3f);
}

TEST_F(Movers, HerdRunsToItsPointAtAnEvenPace) {
    Find<BullGroup>("Yard/Herd").MoveGroup();
    Run(1);
    EXPECT_NEAR(At("Yard/Herd").x, 25, 0.15f);
    Run(1.04f);
    EXPECT_EQ(At("Yard/Herd"), Vector3(30, 0, 0));
}

}  // namespace
}  // namespace lifetrail::test
