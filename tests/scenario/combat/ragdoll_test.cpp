// The ragdolls of ragdolls.json: what stays off until the fall, what each fall switches, its
// callback, its push, and a body falling onto the floor.

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/ragdoll_puppet.h"
#include "platform/physics/rigidbody.h"
#include "scenario/combat/enemy_ragdoll.h"
#include "scenario/combat/npc_ragdoll.h"
#include "scenario_test.h"

namespace lifetrail::test {
namespace {

// Triggers each kind of fall and checks the switches at once, then runs frames to see the push as
// velocity on the hips. Enemy and NPC ragdolls share the pattern: limb colliders are off until the
// fall, which turns them on and stops the character's own body from colliding, while the puppet
// enemy changes its puppet's mode instead. Gravity has already acted by the time a velocity can be
// read, so the expected vertical speeds subtract this step, about 0.196 units a second, once for
// each frame run.
constexpr float kGravityStep = 9.81f * 0.02f;  // one physics step of falling

class Ragdolls : public ScenarioTest {
protected:
    Ragdolls() : ScenarioTest(COMBAT_FIXTURES) {
        Load("ragdolls.json");
        // One frame passes before every test body, so the falls start from characters that are
        // already set up.
        Frames(1);
    }

    static Collider& collider(std::string_view path) { return *Find(path).GetComponent<Collider>(); }
    static Rigidbody& body(std::string_view path) { return *Find(path).GetComponent<Rigidbody>(); }
    static Vector3 velocity(std::string_view path) { return body(path).velocity(); }
};

TEST_F(Ragdolls, UntilTheFallOnlyTheOwnCollidersAreOnAndThePuppetFollowsTheAnimation) {
    for (const char* limb : {"Grunt/Hips", "Grunt/Head", "Villager/Hips", "Porter/Hips"})
        EXPECT_FALSE(collider(limb).enabled()) << limb;
    for (const char* own : {"Grunt", "Brute/Body", "Villager", "Porter"}) EXPECT_TRUE(collider(own).enabled()) << own;
    // Villager's hips carry a frictionless material and Porter's none, so both set-ups are
    // covered.
    EXPECT_EQ(collider("Villager/Hips").material()->friction, 0.0f);
    EXPECT_EQ(collider("Porter/Hips").material(), nullptr);
    EXPECT_EQ(Find<RagdollPuppet>("Brute/Puppet").mode(), RagdollPuppet::Mode::Kinematic);
    // The count spans all the characters in the scene: just one of them reports a ragdoll body,
    // and not as an error.
    EXPECT_EQ(log.Count("has ragdoll Body"), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Ragdolls, EnemyPlainFallIsPushedUpAndBackAndLandsOnTheFloor) {
    Find<EnemyRagdoll>("Grunt").EnableAndForceRagdoll();
    // Checked before any frame runs: the callback fires inside the call, not when the body lands.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"Grunt"}));
    EXPECT_FALSE(Find("Grunt").GetComponent<Animator>()->enabled());
    EXPECT_FALSE(body("Grunt").detectCollisions());
    for (const char* limb : {"Grunt/Hips", "Grunt/Head"}) {
        EXPECT_TRUE(collider(limb).enabled()) << limb;
        EXPECT_FALSE(body(limb).isKinematic()) << limb;
    }
    Frames(1);
    EXPECT_NEAR(velocity("Grunt/Hips").z, -3, 0.05f);  // facing +Z
    EXPECT_NEAR(velocity("Grunt/Hips").y, 4 - kGravityStep, 0.05f);
    // The push goes to the hips alone; the head has only gained one step of gravity, about -0.196.
    EXPECT_NEAR(velocity("Grunt/Head").y, -kGravityStep, 0.05f);
    Run(3);
    for (const char* limb : {"Grunt/Hips", "Grunt/Head"}) {
        EXPECT_NEAR(Find(limb).transform().position().y, 0.2f, 0.05f) << limb;  // resting on the floor
        EXPECT_LT(Magnitude(velocity(limb)), 0.5f) << limb;
    }
}

TEST_F(Ragdolls, EnemyFallsAwayFromItsHitterAtTheEndOfTheFrameAndPassesThroughIt) {
    Find<EnemyRagdoll>("Grunt").DirectionalForce(Find("Hitter").transform());
    EXPECT_EQ(Notes(), (std::vector<std::string>{"Grunt"}));
    // Ignoring is set per pair of colliders, so each limb needs its own check against the hitter.
    EXPECT_TRUE(Physics::GetIgnoreCollision(collider("Grunt/Hips"), collider("Hitter")));
    EXPECT_TRUE(Physics::GetIgnoreCollision(collider("Grunt/Head"), collider("Hitter")));
    Frames(1);
    EXPECT_NEAR(velocity("Grunt/Hips").z, 0, 1e-3f);  // the push waits for the frame's end
    Frames(1);
    // Away from the hitter 2 back and 1 up: (0, -1, 2) / sqrt(5) of which only x and z count.
    EXPECT_NEAR(velocity("Grunt/Hips").z, 5 * 2 / std::sqrt(5.0f), 0.05f);
    // The upward speed is a fixed 2, not taken from the direction, whose y points down here. Two
    // frames of gravity have passed by now: 2 - 0.392 = 1.608.
    EXPECT_NEAR(velocity("Grunt/Hips").y, 2 - 2 * kGravityStep, 0.05f);
}

TEST_F(Ragdolls, PuppetEnemyJustGoesLimpWithoutCallbackAndLandsOnTheFloor) {
    Find<EnemyRagdoll>("Brute/Body").EnableAndForceRagdoll();
    EXPECT_EQ(Find<RagdollPuppet>("Brute/Puppet").mode(), RagdollPuppet::Mode::Dead);
    EXPECT_EQ(log.Count("ragdoll triggered Brute"), 1);
    EXPECT_TRUE(Notes().empty());
    // Unlike the plain enemy, this one keeps its own collider on after the fall.
    EXPECT_TRUE(collider("Brute/Body").enabled());
    Run(1);
    EXPECT_NEAR(Find("Brute/Puppet/Hips").transform().position().y, 0.2f, 0.05f);  // fallen to the floor
}

TEST_F(Ragdolls, NpcFallWithoutATransformChangesVelocityWhateverTheMass) {
    Find<NpcRagdoll>("Villager").EnableRagdoll(nullptr);
    Find<NpcRagdoll>("Porter").EnableRagdoll(nullptr);
    // Both have fallen, but only Villager's fall leaves a note.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"Villager"}));
    EXPECT_FALSE(collider("Villager").enabled());
    EXPECT_FALSE(body("Villager").isKinematic());
    EXPECT_FALSE(body("Villager").detectCollisions());
    EXPECT_FALSE(Find("Villager").GetComponent<Animator>()->enabled());
    Frames(1);
    for (const char* hips : {"Villager/Hips", "Porter/Hips"}) {
        // Porter's hips have a mass of 10 and still reach the same 5 - 0.196 = 4.804, which an
        // impulse would not give.
        EXPECT_NEAR(velocity(hips).y, 5 - kGravityStep, 0.05f) << hips;
        EXPECT_NEAR(velocity(hips).z, -2, 0.05f) << hips;
    }
}

TEST_F(Ragdolls, NpcFallAwayFromATransformIsAnImpulse) {
    Find<NpcRagdoll>("Porter").EnableRagdoll(&Find("Villager").transform());  // 10 units to -X
    Frames(1);
    // An impulse is divided by the mass: 5 / 10 = 0.5 up, less 0.196 of gravity, leaves about
    // 0.304. The sideways 0.2 is likewise 2 / 10.
    EXPECT_NEAR(velocity("Porter/Hips").y, 0.5f - kGravityStep, 0.01f);  // 5 on 10 of mass
    EXPECT_NEAR(velocity("Porter/Hips").x, -0.2f, 0.01f);
}

TEST_F(Ragdolls, ActorsPlainNpcFallFiresNothingAndLeavesTheOwnBodyKinematic) {
    // The overload without an argument differs from passing nullptr: no callback runs and the
    // character's own body stays kinematic, though the limbs and the push behave the same.
    Find<NpcRagdoll>("Villager").EnableRagdoll();
    EXPECT_TRUE(Notes().empty());
    EXPECT_FALSE(collider("Villager").enabled());
    EXPECT_TRUE(body("Villager").isKinematic());
    EXPECT_FALSE(body("Villager").detectCollisions());
    EXPECT_TRUE(collider("Villager/Hips").enabled());
    Frames(1);
    EXPECT_NEAR(velocity("Villager/Hips").y, 5 - kGravityStep, 0.05f);
    EXPECT_NEAR(velocity("Villager/Hips").z, -2, 0.05f);
}

}  // namespace
}  // namespace lifetrail::test
