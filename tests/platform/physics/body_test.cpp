// Bodies: falling and resting, the four force modes, kinematic bodies, compound bodies and shapes
// that follow scale and re-parenting.

#include "physics_fixture.h"

namespace lt {
namespace {

using test::Kind;
using test::MakeBox;
using test::StepFrames;

// Small scenes of boxes, spheres and meshes are advanced in steps of 0.02 s, then read back
// through transforms, velocities and ray casts and compared with figures worked out by hand. gtest
// builds a new fixture object for each test, so its engine starts afresh. A force is only queued
// by its call and reaches the velocity in the StepFrames that follows. Two parameterised fixtures
// run one scenario over a table of force modes or surfaces.
class BodyTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(BodyTest, ABoxFallsAndRestsOnTheGround) {
    test::MakeGround();
    GameObject& box = MakeBox("Box", {0, 5, 0}, {1, 1, 1}, Kind::Dynamic);
    // The ground's top face is at y = 0, so a unit box rests with its centre at 0.5. The fall of
    // 4.5 takes just under 1 s of these 4 s, and the rest is for settling.
    StepFrames(engine, 200);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box.GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

// The expected drop is 9.81 * 0.0004 * 1275, about 5.003, where the continuous formula gives
// 4.905. The tolerance of 0.01 is tighter than that gap, so another integration order or step size
// fails here.
TEST_F(BodyTest, FreeFallFollowsGravityStepByStep) {
    GameObject& ball = MakeBox("Ball", {0, 100, 0}, {1, 1, 1}, Kind::Dynamic);
    StepFrames(engine, 50);  // one second
    auto& body = *ball.GetComponent<Rigidbody>();
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: the drop after n steps is g dt^2 n(n+1)/2.
    EXPECT_NEAR(ball.transform().position().y, 100.0f - 9.81f * test::kStep * test::kStep * 50 * 51 / 2, 1e-2f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedDeltaV;  // for a push of 10 along +X, dt 0.02
};
// A failing case names itself, not its bytes.
void PrintTo(const ForceCase& c, std::ostream* out) { *out << "mode " << static_cast<int>(c.mode) << ", mass " << c.mass; }

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {
protected:
    Engine engine;
};

TEST_P(ForceModeTest, ChangesVelocityByTheModesFormula) {
    const ForceCase c = GetParam();
    GameObject& object = MakeBox("Body", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
    auto& body = *object.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(c.mass);
    body.AddForce({10, 0, 0}, c.mode);
    EXPECT_EQ(body.velocity().x, 0.0f);  // applied at the next step, not at the call
    StepFrames(engine, 1);
    EXPECT_NEAR(body.velocity().x, c.expectedDeltaV, 1e-4f);
    StepFrames(engine, 1);
    EXPECT_NEAR(body.velocity().x, c.expectedDeltaV, 1e-4f);  // one push, not a lasting one
}

// Force counts the step and divides by mass (10 * 0.02 / 4 = 0.05), Acceleration leaves out the
// mass (0.2), Impulse leaves out the step (10 / 4 = 2.5) and VelocityChange leaves out both (10).
// The rows with mass 4 are needed because at mass 1 dividing by it changes nothing.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 1, 10 * 0.02f},
                                           ForceCase{ForceMode::Force, 4, 10 * 0.02f / 4},
                                           ForceCase{ForceMode::Acceleration, 1, 10 * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 4, 10 * 0.02f},
                                           ForceCase{ForceMode::Impulse, 1, 10},
                                           ForceCase{ForceMode::Impulse, 4, 10.0f / 4},
                                           ForceCase{ForceMode::VelocityChange, 1, 10},
                                           ForceCase{ForceMode::VelocityChange, 4, 10}));

TEST_F(BodyTest, KinematicBodiesIgnoreForcesAndFollowTheirTransform) {
    GameObject& object = MakeBox("Mover", {0, 2, 0}, {1, 1, 1}, Kind::Kinematic);
    auto& body = *object.GetComponent<Rigidbody>();
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    StepFrames(engine, 10);
    EXPECT_EQ(object.transform().position(), Vector3(0, 2, 0));  // no gravity, no push
    object.transform().SetPosition({3, 2, 0});
    StepFrames(engine, 1);
    RaycastHit hit;
    // The ray is aimed at the new place, where the top face is at 2 + 0.5 = 2.5; a shape left
    // behind at x = 0 would be missed.
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, vec3::down, hit));
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
}

TEST_F(BodyTest, AKinematicBodyPushesADynamicOneAside) {
    test::MakeGround();
    GameObject& crate = MakeBox("Crate", {0, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
    GameObject& pusher = MakeBox("Pusher", {-2, 0.5f, 0}, {1, 1, 1}, Kind::Kinematic);
    for (int i = 0; i < 50; ++i) {
        // The target is set anew before each step and advances by 0.04, from -1.96 at i = 0 to 0
        // at i = 49. The pusher's front then stands at 0.5, which puts the crate's centre near 1.
        pusher.GetComponent<Rigidbody>()->MovePosition({-2 + 0.04f * (i + 1), 0.5f, 0});
        StepFrames(engine, 1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
    EXPECT_GT(crate.transform().position().x, 0.9f);  // pushed ahead, not passed through
}

TEST_F(BodyTest, ChildCollidersFormOneCompoundBody) {
    test::MakeGround();
    // A body with no shape of its own and two feet below it, one unit down and one to each side.
    GameObject& root = GameObject::Create("Table", nullptr, false);
    root.transform().SetPosition({0, 5, 0});
    root.AddComponent<Rigidbody>();
    // MakeBox sets a world position, so y = 4 is one unit below the root at 5. Kind::Static adds
    // no Rigidbody, which leaves the root's as the only one for both feet.
    MakeBox("LeftFoot", {-1, 4, 0}, {0.5f, 0.5f, 0.5f}, Kind::Static, false, &root.transform());
    MakeBox("RightFoot", {1, 4, 0}, {0.5f, 0.5f, 0.5f}, Kind::Static, false, &root.transform());
    root.SetActive(true);
    StepFrames(engine, 200);
    // It stands on both feet: level, the feet's bottoms on the ground.
    EXPECT_NEAR(root.transform().position().y, 1.25f, 0.02f);
    EXPECT_NEAR(Angle(root.transform().rotation(), Identity()), 0.0f, 1.0f);
    EXPECT_NEAR(root.transform().Find("LeftFoot")->position().y, 0.25f, 0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 0}, vec3::down, hit));
    // The hit reports the foot's own collider but the root's body, which is what tells a compound
    // body from two separate ones.
    EXPECT_EQ(hit.collider->gameObject().name(), "RightFoot");
    EXPECT_EQ(hit.rigidbody.Get(), root.GetComponent<Rigidbody>());
}

TEST_F(BodyTest, ShapesFollowScaleAndReparenting) {
    GameObject& block = MakeBox("Block", {0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    // A miss gives -100, so it fails the height checks instead of passing on a height left in hit
    // by an earlier ray.
    auto topAt = [&](float x) { return Physics::Raycast({x, 10, 0}, vec3::down, hit) ? hit.point.y : -100.0f; };
    EXPECT_NEAR(topAt(0), 0.5f, 1e-3f);
    // Scale multiplies the half sizes: the top moves to 0.5 * 2 = 1 and the side to 0.5 * 4 = 2.
    // No step runs before the rays that check it.
    block.transform().SetLocalScale({4, 2, 1});
    EXPECT_NEAR(topAt(0), 1.0f, 1e-3f);
    EXPECT_NEAR(topAt(1.9f), 1.0f, 1e-3f);  // wider too

    // Put under a falling body, the block falls with it.
    GameObject& carrier = MakeBox("Carrier", {10, 20, 0}, {1, 1, 1}, Kind::Dynamic);
    // The block keeps its world position under the new parent. Ten steps drop the carrier by 9.81
    // * 0.0004 * 55, about 0.216, and take the block from 0 to below -0.1.
    block.transform().SetParent(&carrier.transform());
    StepFrames(engine, 10);
    EXPECT_LT(block.transform().position().y, -0.1f);
    EXPECT_EQ(block.GetComponent<BoxCollider>()->attachedRigidbody(), carrier.GetComponent<Rigidbody>());
}

TEST_F(BodyTest, DisablingTheRigidbodyLeavesAStaticCollider) {
    GameObject& box = MakeBox("Box", {0, 3, 0}, {1, 1, 1}, Kind::Dynamic);
    StepFrames(engine, 5);
    box.GetComponent<Rigidbody>()->SetEnabled(false);
    // Read after five steps of falling, so the body had speed when it was disabled; the exact
    // match below shows that none of it is left.
    const float heldAt = box.transform().position().y;
    StepFrames(engine, 20);
    EXPECT_EQ(box.transform().position().y, heldAt);
    EXPECT_EQ(box.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, vec3::down, 20.0f));
}

struct MaterialCase {
    const char* name;
    PhysicMaterial surface;  // on both the ground and the ball
    float minHeightAfterBounce;
    float maxHeightAfterBounce;
    float minSlide, maxSlide;  // how far a box pushed at 4 m/s slides in 2 s
};
// A failing case names itself, not its bytes.
void PrintTo(const MaterialCase& c, std::ostream* out) { *out << c.name; }

class MaterialTest : public ::testing::TestWithParam<MaterialCase> {
protected:
    Engine engine;
};

TEST_P(MaterialTest, FrictionAndBouncinessShapeTheMotion) {
    const MaterialCase c = GetParam();
    // Ground, ball and box share one material, so both sides of a contact bring the same values.
    auto surface = std::make_shared<PhysicMaterial>(c.surface);
    test::MakeGround().GetComponent<Collider>()->SetMaterial(surface);

    GameObject& ball = GameObject::Create("Ball", nullptr, false);
    ball.transform().SetPosition({-10, 3, 0});
    ball.AddComponent<SphereCollider>().SetMaterial(surface);
    ball.AddComponent<Rigidbody>();
    ball.SetActive(true);
    GameObject& box = MakeBox("Box", {10, 0.5f, 0}, {1, 1, 1}, Kind::Dynamic);
    box.GetComponent<Collider>()->SetMaterial(surface);
    box.GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});

    float highestAfterBounce = 0;
    // Heights count only from the first step below 0.6, or the starting height of 3 would win. A
    // ball that never gets there leaves 0, which fails the minimum.
    bool landed = false;
    for (int i = 0; i < 100; ++i) {
        StepFrames(engine, 1);
        const float y = ball.transform().position().y;
        if (y < 0.6f) landed = true;
        if (landed) highestAfterBounce = std::max(highestAfterBounce, y);
    }
    EXPECT_GE(highestAfterBounce, c.minHeightAfterBounce);
    EXPECT_LE(highestAfterBounce, c.maxHeightAfterBounce);
    const float slide = box.transform().position().x - 10;
    EXPECT_GE(slide, c.minSlide);
    EXPECT_LE(slide, c.maxSlide);
}

// On Ice the box keeps its 4 m/s for 2 s and slides about 8, while the ball stays near its resting
// height of 0.5. On Rubber a bounciness of 0.9 gives back 0.81 of the 2.5 fallen, so the ball's
// centre climbs to about 2.5, and friction 1 stops the box after 16 / (2 * 9.81), about 0.8.
INSTANTIATE_TEST_SUITE_P(Surfaces, MaterialTest,
                         ::testing::Values(MaterialCase{"Ice", {0, 0}, 0.5f, 0.7f, 7.5f, 8.5f},
                                           MaterialCase{"Rubber", {1, 0.9f}, 2.0f, 3.0f, 0.5f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, FrozenAxesHoldWhateverPushesThem) {
    GameObject& object = MakeBox("Body", {0, 5, 0}, {1, 1, 1}, Kind::Dynamic);
    auto& body = *object.GetComponent<Rigidbody>();
    // X stays free as the control: 3 units per second over 50 steps of 0.02 s must still move the
    // body by 3.
    body.SetConstraints(kFreezePositionY | kFreezeRotation);
    body.AddForce({3, 3, 0}, ForceMode::VelocityChange);
    body.AddTorque({0, 0, 50}, ForceMode::Impulse);
    StepFrames(engine, 50);
    EXPECT_NEAR(object.transform().position().x, 3.0f, 0.01f);
    EXPECT_EQ(object.transform().position().y, 5.0f);  // neither the push nor gravity
    EXPECT_NEAR(Angle(object.transform().rotation(), Identity()), 0.0f, 1e-3f);
}

TEST_F(BodyTest, MeshCollidersCarryBodies) {
    // A static floor of two triangles, and a dynamic body whose shape is the hull of a unit cube.
    GameObject& floor = GameObject::Create("Floor", nullptr, false);
    // Both triangles are wound so that the cross product of their edges points along +Y, towards
    // the cube.
    floor.AddComponent<MeshCollider>().SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    floor.SetActive(true);
    GameObject& cube = GameObject::Create("Cube", nullptr, false);
    cube.transform().SetPosition({0, 3, 0});
    std::vector<Vector3> corners;
    // The three low bits of i pick the signs of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    auto& hull = cube.AddComponent<MeshCollider>();
    hull.SetMesh(corners, {});
    hull.SetConvex(true);
    cube.AddComponent<Rigidbody>();
    cube.SetActive(true);
    StepFrames(engine, 150);
    EXPECT_NEAR(cube.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Angle(cube.transform().rotation(), Identity()), 0.0f, 3.0f);  // flat, not on an edge
    const Bounds bounds = hull.bounds();
    EXPECT_NEAR(bounds.min().y, 0.0f, 0.05f);
    EXPECT_NEAR(bounds.size().x, 1.0f, 0.1f);
}

TEST_F(BodyTest, BadSettingsAreRefusedWithAnError) {
    test::LogCapture log;
    GameObject& box = MakeBox("Box", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
    box.GetComponent<Rigidbody>()->SetMass(-2);
    EXPECT_EQ(box.GetComponent<Rigidbody>()->mass(), 1.0f);
    // Two vertices allow only the indices 0 and 1, so index 2 is out of range. The mesh is refused
    // as a whole: its vertices are not kept either.
    box.AddComponent<MeshCollider>().SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(box.GetComponent<MeshCollider>()->vertices().empty());
    // An assertion, since the lines below index into the list; the errors come in the order of the
    // two calls.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("physics: Rigidbody on 'Box': mass"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("physics: MeshCollider on 'Box': index 2"), std::string::npos);
    StepFrames(engine, 5);  // an empty mesh collider is harmless
}

}  // namespace
}  // namespace lt
