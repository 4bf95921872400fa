// The robber game: the robber flees only while the catcher is near and never walks back; the
// catcher's tag switches the robber off and leaves its agent and animation alone.

#include "chase_fixture.h"
#include "scenario/chase/robber_runner.h"

namespace lifetrail::test {
namespace {

class RobberGame : public ChaseTest {
protected:
    RobberGame() : ChaseTest("robber.json") { Agent("Robber").SetEnabled(true); }
};

TEST_F(RobberGame, RobberWatchesFleesWhenTheCatcherComesNearAndThenStaysPut) {
    Find<RobberRunner>("Robber").EnableAI();
    const Vector3 start = PositionOf("Robber");
    Run(1);
    EXPECT_LT(Distance(PositionOf("Robber"), start), 1e-3f);  // the catcher is far: it only watches

    MoveTo("Player", start - Vector3(0, 0, 3));
    Frames(1);
    NavMeshAgent& agent = Agent("Robber");
    const Vector3 point = agent.destination();
    EXPECT_NEAR(Distance(point, start), 8, 1e-3f);
    EXPECT_NEAR(Angle(point - start, Vector3(0, 0, 1)), 30, 0.1f);

    ASSERT_TRUE(RunUntil([&] { return agent.isStopped(); }, 4));
    Run(0.6f);  // braking
    const Vector3 stopped = PositionOf("Robber");
    Run(3);  // the catcher stays away: no walk back
    EXPECT_LT(Distance(PositionOf("Robber"), stopped), 1e-3f);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RobberGame, CatcherTagsTheRobberThreeTenthsLaterAndLeavesItsAgentAlone) {
    Find<RobberRunner>("Robber").EnableAI();
    MoveTo("Player", PositionOf("Robber") + Vector3(1, 0, 0));
    Frames(1);
    EXPECT_EQ(Notes(), std::vector<std::string>{"catcher"});
    Run(0.26f);
    EXPECT_EQ(Notes().size(), 1u);  // meanwhile the robber runs out of reach: it is caught all the same
    Run(0.06f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"catcher", "robber caught"}));
    EXPECT_FALSE(Find<RobberRunner>("Robber").enabled());
    EXPECT_TRUE(Agent("Robber").enabled());
    EXPECT_FALSE(TriggerSet("Robber", "FallTrigger"));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace lifetrail::test
