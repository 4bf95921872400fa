// Building surfaces: what the mesh holds, several surfaces at once, rebuilding.

#include <gtest/gtest.h>

#include "nav_world.h"
#include "platform/physics/collider_shapes.h"
#include "support/log_capture.h"

namespace lt::test {
namespace {

// Pending is tested first because the remaining distance is unknown until the path exists. The
// 0.05 allows for an agent that settles just short.
bool Arrived(const NavMeshAgent& agent) {
    return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance + 0.05f;
}

TEST(NavMeshSurface, BoxOnTheFloorWallsTheAgentAroundIt) {
    Engine engine;
    NavMeshSurface& surface = MakeSurface({0, 0, 0}, 20);
    AddBox(surface, {0, 1.5f, 0}, {4, 3, 4});
    ASSERT_TRUE(surface.BuildNavMesh());
    NavMeshAgent& agent = MakeAgent({-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));

    float travelled = 0;
    Vector3 last = agent.transform().position();
    const bool arrived = RunUntil(engine, 15, [&] {
        const Vector3 p = agent.transform().position();
        // The mesh keeps the agent's centre one radius away from the box, which spans -2 to 2. The
        // 0.1 allows for the coarseness of the mesh. Being near in x or in z alone is fine, so
        // both must hold to fail.
        EXPECT_FALSE(std::abs(p.x) < 2 + agent.radius - 0.1f && std::abs(p.z) < 2 + agent.radius - 0.1f)
            << "inside the box at " << p.x << ", " << p.z;
        travelled += FlatDistance(p, last);
        last = p;
        return Arrived(agent);
    });
    EXPECT_TRUE(arrived);
    EXPECT_LT(FlatDistance(agent.transform().position(), {8, 0, 0}), 0.1f);
    // Straight across is 16 m. Round corners at 2.5 m the way is about 6 + 5 + 6 = 17 m, so 16.5
    // tells the two apart.
    EXPECT_GT(travelled, 16.5f);  // the straight line runs through the box
}

TEST(NavMeshSurface, EnclosedFloorIsNotWalkableAndIgnoredObjectsAreLeftOut) {
    struct Case {
        bool ignoreBox;
        bool topWalkable, insideWalkable;
    };
    // A box that counts offers its top and closes off the floor inside it; an ignored one does the
    // reverse.
    for (const Case& c : {Case{false, true, false}, Case{true, false, true}}) {
        Engine engine;
        NavMeshSurface& surface = MakeSurface({0, 0, 0}, 20);
        GameObject& box = AddBox(surface, {0, 1.5f, 0}, {4, 3, 4});
        box.AddComponent<NavMeshModifier>().ignoreFromBuild = c.ignoreBox;
        ASSERT_TRUE(surface.BuildNavMesh());
        NavMeshHit hit;
        // From y = 3.5 a reach of 0.7 gets down to 2.8: enough for the box top at 3, far too
        // little for the floor.
        EXPECT_EQ(NavMesh::SamplePosition({0, 3.5f, 0}, hit, 0.7f, NavMesh::AllAreas), c.topWalkable) << c.ignoreBox;
        // The point is 1 m from the nearest side of the box, so a reach of 0.5 cannot find the
        // open floor outside and pass by mistake.
        EXPECT_EQ(NavMesh::SamplePosition({1, 0.2f, 1}, hit, 0.5f, NavMesh::AllAreas), c.insideWalkable) << c.ignoreBox;
    }
}

TEST(NavMeshSurface, SolidCollidersBelowItAreGeometryAndTriggersAreNot) {
    struct Case {
        bool trigger;
        bool insideWalkable;
    };
    // The wall has no NavMeshSource, so only its collider can put it into the mesh. A trigger must
    // leave the floor under it walkable.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        Engine engine;
        NavMeshSurface& surface = MakeSurface({0, 0, 0}, 20);
        GameObject& wall = GameObject::Create("Wall", &surface.transform());
        wall.transform().SetLocalPosition({0, 1.5f, 0});
        auto& box = wall.AddComponent<BoxCollider>();
        box.SetSize({4, 3, 4});
        box.SetIsTrigger(c.trigger);
        ASSERT_TRUE(surface.BuildNavMesh());
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition({1, 0.2f, 1}, hit, 0.5f, NavMesh::AllAreas), c.insideWalkable) << c.trigger;
    }
}

TEST(NavMeshSurface, TwoSurfacesHoldTheirOwnMeshesAndAgents) {
    Engine engine;
    NavMeshSurface& west = MakeSurface({0, 0, 0}, 10, "West");
    NavMeshSurface& east = MakeSurface({100, 5, 0}, 10, "East");
    ASSERT_TRUE(west.BuildNavMesh());
    ASSERT_TRUE(east.BuildNavMesh());
    NavMeshAgent& a = MakeAgent({-3, 0, -3}, "A");
    NavMeshAgent& b = MakeAgent({97, 5, -3}, "B");
    // Each agent has to attach to the surface it stands on, although both meshes exist at once.
    ASSERT_TRUE(a.isOnNavMesh() && b.isOnNavMesh());
    a.SetDestination({3, 0, 3});
    b.SetDestination({103, 5, 3});
    EXPECT_TRUE(RunUntil(engine, 10, [&] { return Arrived(a) && Arrived(b); }));
    EXPECT_LT(Distance(b.transform().position(), {103, 5, 3}), 0.3f);
    // A destination on the other surface is out of the agent's reach.
    EXPECT_FALSE(a.SetDestination({100, 5, 0}));

    // Only the agent of the removed mesh loses its footing, and at once, without an engine step in
    // between.
    west.RemoveData();
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_TRUE(b.isOnNavMesh());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({100, 5, 0}, hit, 1, NavMesh::AllAreas));
}

// One stage's floor leaves while the next stage's character stands where both floors meet: the
// character goes on on the floor that stays.
TEST(NavMeshSurface, AnAgentWhoseSurfaceLeavesMovesToAnotherSurfaceUnderIt) {
    Engine engine;
    NavMeshSurface& west = MakeSurface({0, 0, 0}, 10, "West");
    ASSERT_TRUE(west.BuildNavMesh());
    NavMeshAgent& agent = MakeAgent({4, 0, 0});
    NavMeshSurface& east = MakeSurface({8, 0, 0}, 10, "East");  // the meshes overlap from x = 3.5 to 4.5
    ASSERT_TRUE(east.BuildNavMesh());

    west.SetEnabled(false);
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_LT(FlatDistance(agent.transform().position(), {4, 0, 0}), 0.05f);
    ASSERT_TRUE(agent.SetDestination({12, 0, 0}));
    EXPECT_TRUE(RunUntil(engine, 10, [&] { return Arrived(agent); }));
    EXPECT_LT(FlatDistance(agent.transform().position(), {12, 0, 0}), 0.3f);
}

TEST(NavMeshSurface, RebuildReplacesTheMeshAndKeepsItsAgentsGoing) {
    Engine engine;
    NavMeshSurface& surface = MakeSurface({0, 0, 0}, 20);
    ASSERT_TRUE(surface.BuildNavMesh());
    NavMeshAgent& agent = MakeAgent({-8, 0, 0});
    agent.SetDestination({8, 0, 0});
    RunFor(engine, 0.5f);
    NavMeshHit hit;
    // Shows that the middle is walkable before the box is added, so the failed lookup after the
    // rebuild is due to the box.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));

    AddBox(surface, {0, 1.5f, 0}, {4, 3, 4});
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f, NavMesh::AllAreas));
    // The agent must have moved over to the new mesh by the time the build returns. Its
    // destination is not set again, so arriving also shows that its goal outlived the old mesh.
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(RunUntil(engine, 15, [&] {
        const Vector3 p = agent.transform().position();
        // The box reaches 2 m from the centre and the agent's radius comes on top; 2.3 leaves some
        // slack for the mesh's coarseness.
        EXPECT_FALSE(std::abs(p.x) < 2.3f && std::abs(p.z) < 2.3f) << "inside the new box";
        return Arrived(agent);
    }));
}

// A second build over the same geometry reuses the first one's tile layers: the mesh must come
// out the same, carve like a fresh one, and a changed geometry must not be served the old layers.
TEST(NavMeshSurface, BuildingAgainOverTheSameGeometryGivesTheSameMeshThatStillCarves) {
    Engine engine;
    NavMeshSurface& surface = MakeSurface({0, 0, 0}, 20);
    AddBox(surface, {3, 1.5f, 0}, {4, 3, 4});
    auto walkable = [] {
        std::vector<bool> points;
        NavMeshHit hit;
        for (float x = -9; x <= 9; x += 1.5f)
            for (float z = -9; z <= 9; z += 1.5f)
                points.push_back(NavMesh::SamplePosition({x, 0, z}, hit, 0.3f, NavMesh::AllAreas));
        return points;
    };
    ASSERT_TRUE(surface.BuildNavMesh());
    const int polygons = surface.polygonCount();
    const std::vector<bool> first = walkable();
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_EQ(surface.polygonCount(), polygons);
    EXPECT_EQ(walkable(), first);

    GameObject& gate = GameObject::Create("Gate", nullptr, false);
    gate.transform().SetPosition({-4, 1, -4});
    auto& obstacle = gate.AddComponent<NavMeshObstacle>();
    obstacle.size = {2, 2, 2};
    obstacle.carving = true;
    gate.SetActive(true);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, -4}, hit, 0.4f, NavMesh::AllAreas));
    Destroy(gate);
    engine.Step(kFrame);

    AddBox(surface, {-4, 1.5f, 4}, {3, 3, 3}, "Second");
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 4}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_NE(walkable(), first);
}

TEST(NavMeshSurface, BuildWithoutGeometryFailsWithOneErrorAndKeepsNoMesh) {
    Engine engine;
    LogCapture log;
    // A surface with neither sources nor colliders below it.
    GameObject& empty = GameObject::Create("Empty");
    auto& surface = empty.AddComponent<NavMeshSurface>();
    EXPECT_FALSE(surface.BuildNavMesh());
    EXPECT_FALSE(surface.hasNavMesh());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("nav: NavMeshSurface on 'Empty': BuildNavMesh: no walkable geometry"), std::string::npos);
}

}  // namespace
}  // namespace lt::test
