// Carving obstacles: a shut gate blocks the way, opening it lets waiting agents through.

#include <gtest/gtest.h>

#include "nav_world.h"
#include "support/log_capture.h"

namespace lt::test {
namespace {

// A floor split along x = 0 by a wall with a 2 m doorway at z = 0.
NavMeshSurface& MakeWalledFloor() {
    NavMeshSurface& surface = MakeSurface({0, 0, 0}, 20);
    // Each wall is 9 m long: south covers z -10 to -1 and north 1 to 10, which leaves the doorway
    // between -1 and 1.
    AddBox(surface, {0, 1.5f, -5.5f}, {0.5f, 3, 9}, "WallSouth");
    AddBox(surface, {0, 1.5f, 5.5f}, {0.5f, 3, 9}, "WallNorth");
    EXPECT_TRUE(surface.BuildNavMesh());
    return surface;
}

// The gate has no parent, so it is not part of the surface's own hierarchy. It stays inactive
// until size and carving are set, so it is enabled with its final shape. Its 3 m along z overlap
// the 2 m doorway by half a metre on each side.
NavMeshObstacle& MakeGate(Vector3 position) {
    GameObject& gate = GameObject::Create("Gate", nullptr, false);
    gate.transform().SetPosition(position);
    auto& obstacle = gate.AddComponent<NavMeshObstacle>();
    obstacle.size = {0.5f, 2, 3};
    obstacle.carving = true;
    gate.SetActive(true);
    return obstacle;
}

TEST(NavMeshObstacle, CarvingGateBlocksWhileEnabledAndFreesTheWayWhenDisabled) {
    Engine engine;
    MakeWalledFloor();
    NavMeshObstacle& gate = MakeGate({0, 1, 0});
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));

    NavMeshAgent& agent = MakeAgent({-6, 0, 0});
    agent.SetDestination({6, 0, 0});
    RunFor(engine, 8);
    EXPECT_LT(agent.transform().position().x, 0.0f);
    // With the doorway carved away the goal cannot be reached, so the agent gets a path that ends
    // on its own side.
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);

    gate.SetEnabled(false);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));  // open within the call
    // The destination is not set again; the agent must find the opened way by itself.
    EXPECT_TRUE(RunUntil(engine, 10, [&] { return FlatDistance(agent.transform().position(), {6, 0, 0}) < 0.1f; }));

    gate.SetEnabled(true);  // shut again behind it
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
}

TEST(NavMeshObstacle, MovedIntoTheDoorwayItCarvesThereAtTheNextUpdate) {
    Engine engine;
    MakeWalledFloor();
    NavMeshObstacle& gate = MakeGate({-4, 1, 6});
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 6}, hit, 0.4f, NavMesh::AllAreas));
    gate.transform().SetPosition({0, 1, 0});
    // Moving the transform alone is not enough: the step lets the obstacle notice, close the old
    // hole and cut the new one.
    engine.Step(kFrame);
    EXPECT_TRUE(NavMesh::SamplePosition({-4, 0, 6}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
}

// A gate that sinks away with its stage passes through many places where it cuts no tile; each
// of those carves must give its room in the surface's obstacle pool back (the pool holds 128).
TEST(NavMeshObstacle, MovingWhereItCutsNothingNeverUsesUpTheSurfacesObstacles) {
    Engine engine;
    LogCapture log;
    MakeWalledFloor();
    NavMeshObstacle& gate = MakeGate({0, 1, 0});
    for (float y = 1; y > -40; y -= 0.2f) {  // 200 re-carves below the floor
        gate.transform().SetPosition({0, y, 0});
        engine.Step(kFrame);
    }
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_FALSE(gate.isCarving());

    gate.transform().SetPosition({0, 1, 0});
    engine.Step(kFrame);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
    EXPECT_TRUE(gate.isCarving());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(NavMeshObstacle, RebuildingTheSurfaceKeepsTheHole) {
    Engine engine;
    NavMeshSurface& surface = MakeWalledFloor();
    MakeGate({0, 1, 0});
    // The build makes a fresh mesh, and the gate is not touched afterwards, so the hole has to be
    // cut again as part of the build.
    ASSERT_TRUE(surface.BuildNavMesh());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.4f, NavMesh::AllAreas));
}

}  // namespace
}  // namespace lt::test
