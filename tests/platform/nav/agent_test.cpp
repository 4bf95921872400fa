// Agents: arriving, stopping, pausing, moving, time scale, and calls made off the mesh.

#include <gtest/gtest.h>

#include <cmath>

#include "nav_world.h"
#include "support/log_capture.h"

namespace lt::test {
namespace {

// Members are initialised in declaration order, so the engine is running before MakeSurface
// creates objects. The mesh is built by the constructor, before a test makes its agent, because an
// agent looks for the mesh when it is enabled.
struct AgentWorld {
    Engine engine;
    NavMeshSurface& surface = MakeSurface({0, 0, 0}, 20);
    AgentWorld() { EXPECT_TRUE(surface.BuildNavMesh()); }
};

TEST(NavMeshAgent, ReachesItsDestinationAndComesToRestWithinTheStoppingDistance) {
    // The lower bound of 0.3 times the stopping distance catches an agent that brakes too late.
    // With 3 it must rest between 0.9 and 3.05 m from the target; with 0 the lower bound always
    // holds and only the upper one tests anything.
    for (float stopping : {0.0f, 1.0f, 3.0f}) {
        AgentWorld world;
        NavMeshAgent& agent = MakeAgent({-8, 0, 0});
        agent.stoppingDistance = stopping;
        const Vector3 target(8, 0, 4);
        ASSERT_TRUE(agent.SetDestination(target));
        EXPECT_TRUE(RunUntil(world.engine, 15, [&] {
            // The distance means something only once the path is there, so pending is ruled out
            // first.
            return !agent.pathPending() && agent.remainingDistance() <= stopping + 0.05f;
        })) << stopping;
        RunFor(world.engine, 2);  // braking and standing
        const float distance = FlatDistance(agent.transform().position(), target);
        EXPECT_LE(distance, stopping + 0.05f) << stopping;
        EXPECT_GE(distance, stopping * 0.3f) << "stopped at the destination instead of short of it: " << stopping;
        EXPECT_LT(Magnitude(agent.velocity()), 0.05f) << stopping;
    }
}

TEST(NavMeshAgent, PathIsPendingUntilTheNextUpdateThenMeasuredAlongThePath) {
    AgentWorld world;
    NavMeshAgent& agent = MakeAgent({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    EXPECT_TRUE(agent.pathPending());
    // Until a step has computed the path there is no length to report, and the fixed marker value
    // stands in for it.
    EXPECT_EQ(agent.remainingDistance(), NavMeshAgent::kUnknownDistance);
    world.engine.Step(kFrame);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    // The way is a straight line from x = -8 to x = 8, hence 16, with slack for what the agent
    // covers within the step.
    EXPECT_NEAR(agent.remainingDistance(), 16, 0.3f);
}

TEST(NavMeshAgent, TurnsTowardsItsTravelAtItsAngularSpeed) {
    AgentWorld world;
    NavMeshAgent& agent = MakeAgent({0, 0, 0});
    agent.SetDestination({8, 0, 0});  // a quarter turn from facing +Z
    world.engine.Step(kFrame);
    world.engine.Step(kFrame);
    const float turned = Angle(agent.transform().rotation(), Identity());
    EXPECT_GT(turned, 0.0f);
    // Two frames have run, so at most two frames of turning are allowed: angularSpeed * 2/30
    // degrees, plus rounding.
    EXPECT_LE(turned, 2 * agent.angularSpeed * kFrame + 0.01f);
    RunFor(world.engine, 1.5f);
    // Facing +X is a yaw of 90 degrees, as an unrotated agent faces +Z.
    EXPECT_NEAR(agent.transform().eulerAngles().y, 90, 2);
}

TEST(NavMeshAgent, IsStoppedPausesAlongThePathAndResumesIt) {
    AgentWorld world;
    NavMeshAgent& agent = MakeAgent({-8, 0, 0});
    agent.SetDestination({8, 0, 0});
    RunFor(world.engine, 1);
    agent.SetIsStopped(true);
    RunFor(world.engine, 1);  // braking
    // Taken only after a second of braking, since the agent may still roll on just after the stop.
    // From here it may drift less than a centimetre in two seconds.
    const Vector3 held = agent.transform().position();
    RunFor(world.engine, 2);
    EXPECT_LT(Distance(agent.transform().position(), held), 0.01f);
    EXPECT_TRUE(agent.hasPath());
    // No new SetDestination follows: the path kept during the pause has to carry the agent to the
    // end.
    agent.SetIsStopped(false);
    EXPECT_TRUE(RunUntil(world.engine, 10, [&] { return agent.remainingDistance() < 0.05f; }));
}

TEST(NavMeshAgent, TimeScaleZeroFreezesAgents) {
    AgentWorld world;
    NavMeshAgent& agent = MakeAgent({-8, 0, 0});
    agent.SetDestination({8, 0, 0});
    RunFor(world.engine, 1);
    Time::SetTimeScale(0);
    world.engine.Step(kFrame);  // the new scale applies from the next frame
    const Vector3 frozen = agent.transform().position();
    RunFor(world.engine, 2);
    // Exact equality is meant here, as a frozen agent must not creep even by a rounding error.
    EXPECT_EQ(agent.transform().position(), frozen);
    Time::SetTimeScale(1);
    RunFor(world.engine, 0.5f);
    EXPECT_GT(agent.transform().position().x, frozen.x + 0.5f);
}

TEST(NavMeshAgent, MoveSlidesAlongTheMeshEdgeInsteadOfLeavingIt) {
    AgentWorld world;
    NavMeshAgent& agent = MakeAgent({0, 0, 0});
    agent.Move({3, 0, 0});
    // Move takes effect within the call; no engine step is run in this test.
    EXPECT_NEAR(agent.transform().position().x, 3, 0.01f);
    agent.Move({100, 0, 1});
    const Vector3 p = agent.transform().position();
    // The floor reaches x = 10 and the mesh ends one agent radius before it. The 100 m push is cut
    // off there, while the 1 m along z survives, which tells sliding from simply refusing the
    // move.
    EXPECT_LE(p.x, 10 - agent.radius + 0.05f);
    EXPECT_GT(p.x, 9);
    EXPECT_NEAR(p.z, 1, 0.05f);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST(NavMeshAgent, EnablingNearTheMeshSnapsOntoIt) {
    AgentWorld world;
    // Half a metre past the floor's edge and 1.2 m above it, yet near enough to be pulled onto the
    // mesh.
    NavMeshAgent& agent = MakeAgent({10.5f, 1.2f, 0});
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().x, 10 - agent.radius, 0.1f);
    EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
}

TEST(NavMeshAgent, OffTheMeshEveryCallLogsOneErrorAndDoesNothing) {
    AgentWorld world;
    // The capture must exist before the agent, because enabling the agent already logs the first
    // error.
    LogCapture log;
    NavMeshAgent& agent = MakeAgent({50, 0, 50});
    EXPECT_FALSE(agent.isOnNavMesh());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("nav: NavMeshAgent on 'Agent': not close enough to a navigation mesh"),
              std::string::npos);

    struct Call {
        const char* name;
        std::function<void()> run;
    };
    // Each name is also the text expected in the log message, so it must match the method name the
    // agent reports.
    const Call calls[] = {
        {"SetDestination", [&] { EXPECT_FALSE(agent.SetDestination({0, 0, 0})); }},
        {"ResetPath", [&] { agent.ResetPath(); }},
        {"SetIsStopped", [&] { agent.SetIsStopped(true); }},
        {"isStopped", [&] { EXPECT_FALSE(agent.isStopped()); }},
        {"Move", [&] { agent.Move({-40, 0, -40}); }},
        {"remainingDistance", [&] { EXPECT_EQ(agent.remainingDistance(), NavMeshAgent::kUnknownDistance); }},
    };
    for (const Call& call : calls) {
        // Cleared before each call, so the count of one belongs to that call alone.
        log.Clear();
        call.run();
        ASSERT_EQ(log.Errors().size(), 1u) << call.name;
        EXPECT_NE(log.Errors()[0].find(std::string("': ") + call.name + ": the agent is not"), std::string::npos)
            << log.Errors()[0];
    }
    RunFor(world.engine, 1);
    // Neither the Move nor the refused destination may have left anything behind that shows up in
    // later updates.
    EXPECT_EQ(agent.transform().position(), Vector3(50, 0, 50));

    // The floor ends at x = 10, so a warp to 30 fails, while one onto the floor brings the agent
    // back into use.
    EXPECT_FALSE(agent.Warp({30, 0, 0}));
    EXPECT_TRUE(agent.Warp({2, 0, 2}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({-2, 0, -2}));
}

}  // namespace
}  // namespace lt::test
