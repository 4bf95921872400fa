// Navigation components read from a scene file: the surface builds from the scene's colliders and
// sources when a designer call asks, and the agent walks it with its file values.

#include "nav_world.h"
#include "platform/nav/nav.h"
#include "platform/physics/physics.h"
#include "scene_file_fixture.h"

namespace lt::test {
namespace {

class NavSceneFile : public SceneFileTest {
protected:
    /// Builds the surface through the method designer callbacks name.
    void BuildByDesignerCall() {
        const MethodInfo* build = FindType("NavMeshSurface")->FindMethod("BuildNavMesh");
        ASSERT_NE(build, nullptr);
        EventData event;
        build->invoke(static_cast<Component*>(&Find<NavMeshSurface>("Surface")), CallArgument{}, event);
    }
};

TEST_F(NavSceneFile, TheSurfaceBuildsFromCollidersAndSourcesButNotFromIgnoredObjects) {
    Load("nav/walk.json");
    EXPECT_FALSE(Find<NavMeshSurface>("Surface").hasNavMesh());
    BuildByDesignerCall();
    ASSERT_TRUE(Find<NavMeshSurface>("Surface").hasNavMesh());

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.5f, NavMesh::AllAreas));     // collider floor
    EXPECT_TRUE(NavMesh::SamplePosition({16, 0, 0}, hit, 0.5f, NavMesh::AllAreas));    // the source
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.5f, -30}, hit, 1, NavMesh::AllAreas));  // left out
    EXPECT_FALSE(NavMesh::SamplePosition({6, 0, -6}, hit, 0.3f, NavMesh::AllAreas));    // carved by the gate
}

TEST_F(NavSceneFile, TheAgentWalksAroundTheWallAtItsFileSpeed) {
    Load("nav/walk.json");
    auto& agent = Find<NavMeshAgent>("Walker");
    EXPECT_FLOAT_EQ(agent.speed, 6);
    EXPECT_FALSE(agent.isOnNavMesh());
    BuildByDesignerCall();
    ASSERT_TRUE(agent.isOnNavMesh());

    const Vector3 goal{5, 0, 0};
    ASSERT_TRUE(agent.SetDestination(goal));
    float walked = 0;
    Vector3 last = agent.transform().position();
    const bool arrived = RunUntil(engine, 10, [&] {
        walked += FlatDistance(last, agent.transform().position());
        last = agent.transform().position();
        return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance;
    });
    ASSERT_TRUE(arrived);
    EXPECT_LT(FlatDistance(agent.transform().position(), goal), 0.5f);
    // The wall spans z -10..4, so the way round its end is far longer than the straight 10 m.
    EXPECT_GT(walked, 12);
}

}  // namespace
}  // namespace lt::test
