// The ragdoll puppet over a chain of capsule limbs joined by character joints.

#include "physics_fixture.h"

namespace lt {
namespace {

using test::StepFrames;

class RagdollTest : public ::testing::Test {
protected:
    /// A hanging chain of three limbs, each 1 long along -Y, built inactive as a loader would.
    void SetUp() override {
        test::MakeGround();
        root = &GameObject::Create("Puppet", nullptr, false);
        root->transform().SetPosition({0, 4, 0});
        Transform* parent = &root->transform();
        Rigidbody* above = nullptr;
        for (int i = 0; i < 3; ++i) {
            GameObject& limb = GameObject::Create("Limb" + std::to_string(i), parent);
            limb.transform().SetLocalPosition(i == 0 ? vec3::zero : Vector3(0, -1, 0));
            auto& capsule = limb.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.15f);
            capsule.SetHeight(1.0f);
            capsule.SetCenter({0, -0.5f, 0});
            auto& body = limb.AddComponent<Rigidbody>();
            if (above) {
                auto& joint = limb.AddComponent<CharacterJoint>();
                joint.SetConnectedBody(above);
                joint.SetAxis(vec3::down);
                joint.SetSwing1Limit(60);
                joint.SetSwing2Limit(60);
            }
            limbs.push_back(&body);
            above = &body;
            parent = &limb.transform();
        }
        puppet = &root->AddComponent<RagdollPuppet>();
        root->SetActive(true);
    }

    /// Distance between a limb's top and the bottom of the limb above it.
    float JointGap(int i) const {
        const Transform& limb = limbs[i]->transform();
        const Transform& above = limbs[i - 1]->transform();
        return Distance(limb.position(), above.TransformPoint({0, -1, 0}));
    }

    Engine engine;
    GameObject* root = nullptr;
    RagdollPuppet* puppet = nullptr;
    std::vector<Rigidbody*> limbs;
};

TEST_F(RagdollTest, KinematicBodiesFollowTheAnimatedBones) {
    ASSERT_EQ(puppet->bodies().size(), 3u);
    StepFrames(engine, 20);
    EXPECT_NEAR(limbs[2]->transform().position().y, 2.0f, 1e-4f);  // no falling
    // "Animation" bends the middle limb; the bodies go along, and a ray finds it there.
    limbs[1]->transform().SetLocalRotation(Euler(0, 0, 90));
    StepFrames(engine, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0}, vec3::down, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Limb1");
}

TEST_F(RagdollTest, DeadFallsLimpAndTheJointsHold) {
    puppet->SetMode(RagdollPuppet::Mode::Dead);
    limbs[0]->AddForce({1, 0, 0}, ForceMode::VelocityChange);  // a standing chain would balance
    StepFrames(engine, 200);
    for (Rigidbody* limb : limbs) {
        EXPECT_FALSE(limb->isKinematic());
        EXPECT_LT(limb->transform().position().y, 0.5f) << limb->gameObject().name();  // lying on the ground
        EXPECT_GT(limb->transform().position().y, 0.0f) << limb->gameObject().name();  // not through it
    }
    EXPECT_LT(JointGap(1), 0.05f);
    EXPECT_LT(JointGap(2), 0.05f);

    // Back to animation: the bodies stop where they lie.
    puppet->SetMode(RagdollPuppet::Mode::Kinematic);
    const Vector3 lying = limbs[2]->transform().position();
    StepFrames(engine, 20);
    EXPECT_EQ(limbs[2]->transform().position(), lying);
    EXPECT_EQ(limbs[2]->velocity(), vec3::zero);
}

TEST_F(RagdollTest, ActiveMusclesHoldThePoseBetterThanDeadLimbs) {
    // The top limb is pinned to the world, so only the joints' stiffness decides the pose.
    auto& pin = limbs[0]->gameObject().AddComponent<CharacterJoint>();
    pin.SetSwing1Limit(0);
    pin.SetSwing2Limit(0);
    pin.SetTwistLimit(0);
    limbs[1]->transform().SetLocalRotation(Euler(0, 0, 80));  // the pose to hold: an arm held out
    StepFrames(engine, 1);
    auto sag = [&](RagdollPuppet::Mode mode) {
        puppet->SetMode(RagdollPuppet::Mode::Kinematic);
        limbs[1]->transform().SetLocalRotation(Euler(0, 0, 80));
        limbs[2]->transform().SetLocalRotation(Identity());
        StepFrames(engine, 1);
        const float start = limbs[2]->transform().position().y;
        puppet->SetMode(mode);
        StepFrames(engine, 50);
        return start - limbs[2]->transform().position().y;
    };
    puppet->SetMuscleStrength(0.5f);
    const float active = sag(RagdollPuppet::Mode::Active);
    const float dead = sag(RagdollPuppet::Mode::Dead);
    EXPECT_LT(active, 0.2f) << "dead " << dead;
    EXPECT_GT(dead, 0.3f) << "active " << active;
}

}  // namespace
}  // namespace lt
