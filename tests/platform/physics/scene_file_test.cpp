// Physics components read from a scene file: the values arrive and the simulation uses them.

#include <algorithm>

#include "platform/physics/physics.h"
#include "scene_file_fixture.h"

namespace lt::test {
namespace {

class PhysicsSceneFile : public SceneFileTest {};

TEST_F(PhysicsSceneFile, BodiesFallAndBounceWithTheirFileValues) {
    Load("physics/falling.json");
    auto& crate = Find<Rigidbody>("Crate");
    auto& ball = Find<Rigidbody>("Ball");
    EXPECT_FLOAT_EQ(crate.mass(), 4);
    EXPECT_FLOAT_EQ(crate.drag(), 0.5f);
    EXPECT_EQ(ball.constraints(), kFreezeRotation | kFreezePositionY);

    // The ice asset makes both surfaces bouncy: the crate comes back up after landing.
    float lowest = 5;
    bool bounced = false;
    for (int i = 0; i < 200; ++i) {
        StepFrames(1);
        lowest = std::min(lowest, crate.transform().position().y);
        bounced = bounced || (lowest < 0.1f && crate.velocity().y > 1);
    }
    // The box's centre is half a unit up, so it lands with its object on the ground's top.
    EXPECT_NEAR(lowest, 0, 0.15f);  // a fast body sinks in for a step
    EXPECT_TRUE(bounced);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 2);  // held up by its constraints
}

TEST_F(PhysicsSceneFile, OneMaterialAssetIsSharedByTheCollidersNamingIt) {
    Load("physics/falling.json");
    const PhysicMaterialRef& ground = Find<BoxCollider>("Ground").material();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground, Find<BoxCollider>("Crate").material());
    EXPECT_FLOAT_EQ(ground->friction, 0);
    EXPECT_FLOAT_EQ(ground->bounciness, 0.8f);
    EXPECT_EQ(Find<SphereCollider>("Ball").material(), nullptr);
}

TEST_F(PhysicsSceneFile, ShapesTakeTheirSizesAndAxes) {
    Load("physics/falling.json");
    StepFrames(1);
    const auto& zone = Find<CapsuleCollider>("Zone");
    EXPECT_TRUE(zone.isTrigger());
    // Along Z: 2 wide and high, 3 long.
    const Vector3 size = zone.bounds().size();
    EXPECT_NEAR(size.x, 2, 1e-3f);
    EXPECT_NEAR(size.y, 2, 1e-3f);
    EXPECT_NEAR(size.z, 3, 1e-3f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10.5f, 5, 0.5f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ramp");
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
}

TEST_F(PhysicsSceneFile, ADeadPuppetFallsHeldTogetherByItsJoint) {
    Load("physics/falling.json");
    auto& puppet = Find<RagdollPuppet>("Rig");
    EXPECT_EQ(puppet.mode(), RagdollPuppet::Mode::Dead);
    EXPECT_FLOAT_EQ(puppet.muscleStrength(), 0.25f);
    ASSERT_EQ(puppet.bodies().size(), 2u);
    auto& joint = Find<CharacterJoint>("Rig/Leg");
    EXPECT_EQ(joint.connectedBody().Get(), &Find<Rigidbody>("Rig/Hips"));
    EXPECT_FLOAT_EQ(joint.twistLimit(), 10);

    StepFrames(50);
    const Vector3 hips = Find("Rig/Hips").transform().position();
    const Vector3 leg = Find("Rig/Leg").transform().position();
    EXPECT_LT(hips.y, 2.5f);  // fell
    EXPECT_NEAR(Distance(hips, leg), 0.6f, 0.1f);
}

}  // namespace
}  // namespace lt::test
