// Queries: ray casts, sphere casts and overlaps with layer masks and the trigger switch.

#include "physics_fixture.h"

namespace lt {
namespace {

using test::Kind;
using test::MakeBox;

// Ray casts, sphere casts and overlaps are run against one row of three thin walls and checked by
// the name of the collider found and by distances that follow from the wall faces. The walls are
// 0.2 thick and 4 wide, so their front faces lie at z = 1.9, 3.9 and 5.9 and their sides at x = -2
// and 2. SetUp builds them anew for each test, after the engine member exists, so a test may move
// or disable a wall.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three walls along +Z at 2, 4 and 6; the middle one is a trigger, the far one on layer 8.
        MakeBox("Near", {0, 0, 2}, {4, 4, 0.2f});
        MakeBox("Zone", {0, 0, 4}, {4, 4, 0.2f}, Kind::Static, true);
        MakeBox("Far", {0, 0, 6}, {4, 4, 0.2f}).SetLayer(8);
    }
    Engine engine;
};

struct RayCase {
    const char* name;
    Vector3 origin;
    int layerMask;
    QueryTriggers triggers;
    const char* expected;  // null: no hit
    float distance;
};
// A failing case names itself, not its bytes.
void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }

// QueryTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, HitsTheNearestSelectedCollider) {
    const RayCase c = GetParam();
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must come back in world units, 1.9 to the
    // first wall and not 0.95.
    const bool found = Physics::Raycast(c.origin, {0, 0, 2}, hit, 10.0f, c.layerMask, c.triggers);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(RayCase{"FromOutside", {0, 0, 0}, kAllLayers, QueryTriggers::Collide, "Near", 1.9f},
                      RayCase{"PastTheNear", {0, 0, 3}, kAllLayers, QueryTriggers::Collide, "Zone", 0.9f},
                      RayCase{"TriggersIgnored", {0, 0, 3}, kAllLayers, QueryTriggers::Ignore, "Far", 2.9f},
                      RayCase{"LayerMasked", {0, 0, 5}, ~(1 << 8), QueryTriggers::Collide, nullptr, 0},
                      RayCase{"OnlyLayer8", {0, 0, 0}, 1 << 8, QueryTriggers::Collide, "Far", 5.9f},
                      RayCase{"BeyondReach", {0, 0, 17}, kAllLayers, QueryTriggers::Collide, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({1.5f, 0, 0}, 0.5f, vec3::forward, hit, 10.0f, kAllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    // The distance is how far the centre travels: the sphere touches the face at 1.9 when its
    // centre is at 1.9 - 0.5 = 1.4.
    EXPECT_NEAR(hit.distance, 1.4f, 0.01f);
    // Passing beside the wall's edge misses it, though the sphere's centre line would too.
    EXPECT_FALSE(Physics::SphereCast({2.6f, 0, 0}, 0.5f, vec3::forward, hit, 10.0f));
    // At x = 2.4 the sphere reaches in to 1.9, past the wall's side at 2; at 2.6 it reached only
    // 2.1.
    EXPECT_TRUE(Physics::SphereCast({2.4f, 0, 0}, 0.5f, vec3::forward, hit, 10.0f));
}

TEST_F(QueryTest, OverlapSphereFindsEachColliderInReachOnce) {
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().name());
        // Sorting makes the comparison independent of the order of the results, while a collider
        // listed twice would still fail it.
        std::sort(out.begin(), out.end());
        return out;
    };
    // From z = 3 the nearest faces, at 2.1 and 3.9, are both 0.9 away, so radius 1 touches two
    // walls and the 0.8 below touches none.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3}, 1.0f)), (std::vector<std::string>{"Near", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3}, 1.0f, kAllLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Near"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 2.5f, 1 << 8)), (std::vector<std::string>{"Far"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.8f).empty());
}

TEST_F(QueryTest, QueriesSeeCollidersWhereTheyAreNow) {
    GameObject& near = *GameObject::Find("Near");
    near.transform().SetPosition({0, 0, 1});  // no physics step in between
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);
    // With the first wall inactive the ray goes on to the trigger, which is hit because this call
    // leaves the trigger switch at its default.
    near.SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, vec3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
}

}  // namespace
}  // namespace lt
