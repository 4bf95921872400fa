// SamplePosition: the nearest mesh point within the distance, nothing beyond it.

#include <gtest/gtest.h>

#include "nav_world.h"

namespace lt::test {
namespace {

TEST(NavMeshSamplePosition, FindsTheNearestPointWithinTheDistanceAndNothingBeyond) {
    Engine engine;
    ASSERT_TRUE(MakeSurface({0, 0, 0}, 20).BuildNavMesh());
    // The floor's walkable edge lies an agent radius (0.5) inside its 10 m half size.
    struct Case {
        Vector3 point;
        float maxDistance;
        int areaMask;
        bool found;
        Vector3 expected;
    };
    const Case cases[] = {
        {{1, 1, 2}, 2, NavMesh::AllAreas, true, {1, 0, 2}},
        {{1, 3, 2}, 2, NavMesh::AllAreas, false, {}},
        {{12, 0, 3}, 3, NavMesh::AllAreas, true, {9.5f, 0, 3}},
        {{12, 0, 3}, 2, NavMesh::AllAreas, false, {}},
        {{12, 0, 12}, 3.7f, NavMesh::AllAreas, true, {9.5f, 0, 9.5f}},
        {{12, 0, 12}, 3.4f, NavMesh::AllAreas, false, {}},  // inside the search box, beyond the sphere
        {{1, 1, 2}, 2, NavMesh::WalkableArea, true, {1, 0, 2}},
        {{1, 1, 2}, 2, 0b10, false, {}},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        hit.hit = !c.found;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.found)
            << c.point.x << "," << c.point.y << "," << c.point.z << " within " << c.maxDistance;
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.1f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.1f);
        EXPECT_NEAR(hit.distance, Distance(hit.position, c.point), 1e-4f);
        EXPECT_EQ(hit.normal, Vector3(0));
    }
}

}  // namespace
}  // namespace lt::test
