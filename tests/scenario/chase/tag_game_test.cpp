// The tag game: a runner's flight legs (the flee radius, the search round the mesh's edge, the
// next leg straight after arriving), its wait and walk back, a runner with nowhere to go, and the
// Tagger's tags.

#include "chase_fixture.h"
#include "scenario/chase/runner_catchers.h"
#include "scenario/chase/tag_runner.h"

namespace lifetrail::test {
namespace {

class TagGame : public ChaseTest {
protected:
    TagGame() : ChaseTest("tag.json") {}

    /// The two flight points `length` units from `from`, turned each way by `degrees` from `away`.
    static bool IsFlightPoint(Vector3 point, Vector3 from, Vector3 away, float degrees, float length = 8) {
        for (float angle : {degrees, -degrees})
            if (Distance(point, from + AngleAxis(angle, vec3::up) * away * length) < 1e-3f) return true;
        return false;
    }
    static float GapToPlayer(const char* runner) { return Distance(PositionOf(runner), PositionOf("Player")); }
    /// Puts the runner's agent on the mesh (so that its height is the mesh's) and says where.
    static Vector3 Place(const char* runner) {
        Agent(runner).SetEnabled(true);
        return PositionOf(runner);
    }
    static bool StaysAt(const char* runner, Vector3 position) { return Distance(PositionOf(runner), position) < 1e-3f; }
};

/// Where the chaser stands (straight behind the runner) and whether the runner flees.
struct Reach {
    const char* name;
    float distance;
    bool flees;
};
// A failing case names itself, not its bytes.
void PrintTo(const Reach& c, std::ostream* out) { *out << c.name; }

class FleeRadius : public TagGame, public ::testing::WithParamInterface<Reach> {};

TEST_P(FleeRadius, RunnerFleesBesideTheWayAwayOnlyWhenTheChaserIsWithinItsRadius) {
    const Vector3 start = Place("Runner");
    MoveTo("Player", start - Vector3(0, 0, GetParam().distance));
    Find<TagRunner>("Runner").EnableAI();
    NavMeshAgent& agent = Agent("Runner");
    EXPECT_EQ(agent.hasPath() || agent.pathPending(), GetParam().flees);
    Run(0.5f);
    if (!GetParam().flees) {
        EXPECT_TRUE(StaysAt("Runner", start));
        return;
    }
    EXPECT_TRUE(IsFlightPoint(agent.destination(), start, Vector3(0, 0, 1), 40));
    EXPECT_GT(Find<Animator>("Runner").GetFloat("Blend"), 1.0f);  // the agent's actual speed

    // Within 1.3 units of the point it stops; the chaser is far behind now, so it waits.
    ASSERT_TRUE(RunUntil([&] { return agent.isStopped(); }, 4));
    EXPECT_LE(Distance(PositionOf("Runner"), agent.destination()), 1.5f);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(TagGame, FleeRadius,
                         ::testing::Values(Reach{"ChaserExactlyAtTheRadius", 4, true},
                                           Reach{"ChaserJustBeyondIt", 4.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagGame, OffTheMeshBothAnglesTurnUntilAPointIsOnItAndTheNextLegStartsFromTheAuthoredAngles) {
    // Near the field's lower edge, with the chaser straight above: at 40 degrees both points lie
    // far off the mesh; 75 degrees is the first turn that brings them within 1 unit of it.
    MoveTo("Runner", Vector3(0, 0, 0));
    const Vector3 start = Place("Runner");
    MoveTo("Player", start + Vector3(0, 0, 3));
    Find<TagRunner>("Runner").EnableAI();
    NavMeshAgent& agent = Agent("Runner");
    EXPECT_TRUE(IsFlightPoint(agent.destination(), start, Vector3(0, 0, -1), 75)) << agent.destination().x;

    ASSERT_TRUE(RunUntil([&] { return agent.isStopped(); }, 4));
    const Vector3 arrived = PositionOf("Runner");
    MoveTo("Player", arrived - Vector3(0, 0, 3));
    Frames(1);
    EXPECT_TRUE(IsFlightPoint(agent.destination(), arrived, Vector3(0, 0, 1), 40));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TagGame, RunnerThatArrivesWithTheChaserStillNearSetsOffAgainAtOnce) {
    // Restless's flee radius takes in the whole field: it is never at rest.
    Find<TagRunner>("Restless").EnableAI();
    NavMeshAgent& agent = Agent("Restless");
    int legs = 1;
    Vector3 heading = agent.destination();
    for (int i = 0; i < static_cast<int>(10 / kFrame); ++i) {
        engine.Step(kFrame);
        ASSERT_FALSE(agent.isStopped()) << "at " << Time::time();
        if (agent.destination() != heading) ++legs, heading = agent.destination();
    }
    EXPECT_GE(legs, 4);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TagGame, RunnerWaitsFacingTheFarChaserThenWalksBackToTheEdgeOfItsRadius) {
    const Vector3 start = Place("Runner");  // facing +z, the chaser behind it
    MoveTo("Player", start - Vector3(0, 0, 10));
    Find<TagRunner>("Runner").EnableAI();
    NavMeshAgent& agent = Agent("Runner");
    Run(1.1f);
    EXPECT_LT(Find("Runner").transform().forward().z, -0.99f);  // turned round within 1 s
    Run(0.3f);
    EXPECT_TRUE(StaysAt("Runner", start));  // still waiting out the 1.5 s

    Run(1.1f);  // walking back, at speed 2
    EXPECT_FLOAT_EQ(agent.speed, 2.0f);
    EXPECT_EQ(agent.destination(), PositionOf("Player"));
    EXPECT_GT(Distance(PositionOf("Runner"), start), 1.0f);
    EXPECT_LE(Distance(PositionOf("Runner"), start), 2.05f);

    ASSERT_TRUE(RunUntil([&] { return agent.isStopped(); }, 4));
    Frames(2);
    const Vector3 stopped = PositionOf("Runner");
    EXPECT_GT(GapToPlayer("Runner"), 4.0f);
    EXPECT_LE(GapToPlayer("Runner"), 4.2f);
    Run(1.4f);  // waiting again: the chaser is still outside the radius
    EXPECT_TRUE(StaysAt("Runner", stopped));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TagGame, ChaserComingNearDuringTheWaitSendsTheRunnerOffAtOnce) {
    const Vector3 start = Place("Runner");
    MoveTo("Player", start - Vector3(0, 0, 10));
    Find<TagRunner>("Runner").EnableAI();
    Run(0.5f);
    MoveTo("Player", start - Vector3(0, 0, 3));
    Frames(1);
    NavMeshAgent& agent = Agent("Runner");
    EXPECT_TRUE(IsFlightPoint(agent.destination(), start, Vector3(0, 0, 1), 40));
    Run(1.5f);  // past the end of the wait: no walk back
    EXPECT_FLOAT_EQ(agent.speed, 3.5f);
    EXPECT_GT(GapToPlayer("Runner"), 6.0f);
}

TEST_F(TagGame, RunnerWithNoFlightPointInAFullCircleStaysWhereItIsAndSaysSoOnce) {
    const Vector3 start = Place("Stranded");
    Find<TagRunner>("Stranded").EnableAI();
    Run(1);
    EXPECT_TRUE(StaysAt("Stranded", start));
    EXPECT_FALSE(Agent("Stranded").hasPath());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "chase: Stranded: no flight point within 1 unit of the navigation mesh in a full circle; the runner "
              "stays where it is");
}

class Tagging : public TagGame {
protected:
    Tagging() {
        for (const char* runner : {"A", "B", "C"}) Agent(runner).SetEnabled(true);
    }
    static void Approach(const char* runner) { MoveTo("Player", PositionOf(runner) - Vector3(0, 0, 1)); }
};

TEST_F(Tagging, TaggerFiresAtOnceTurnsAndTagsTheRunnerThreeTenthsLater) {
    Approach("A");
    Frames(1);
    EXPECT_EQ(Notes(), std::vector<std::string>{"tagger"});
    EXPECT_GT(Find("Player").transform().forward().z, 0.99f);  // faces A
    Run(0.26f);
    EXPECT_EQ(Notes().size(), 1u);
    Run(0.06f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"tagger", "A tagged"}));
    EXPECT_TRUE(TriggerSet("A", "FallTrigger"));
    EXPECT_FALSE(Agent("A").enabled());
    EXPECT_FALSE(Find<TagRunner>("A").enabled());

    Run(0.5f);  // A has left the list
    Approach("C");  // switched off: never tagged
    Run(0.5f);
    EXPECT_EQ(Notes().size(), 2u);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(Tagging, SecondTagWithinThreeTenthsDropsThePendingOneAndTheFirstRunnerIsNotTaggedAgain) {
    Approach("A");
    Frames(1);
    Run(0.1f);
    Approach("B");
    Frames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"tagger", "tagger"}));
    Run(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"tagger", "tagger", "B tagged"}));
    EXPECT_TRUE(Find<TagRunner>("A").enabled());
    EXPECT_FALSE(TriggerSet("A", "FallTrigger"));

    Approach("A");
    Run(1);
    EXPECT_EQ(Notes().size(), 3u);
}

}  // namespace
}  // namespace lifetrail::test
