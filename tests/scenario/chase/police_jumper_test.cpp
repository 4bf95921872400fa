// The police jumper: its body is off until it jumps; the jump stops the player, turns the officer
// to it and triggers the jump; touching the player sends the player's ragdoll limp.

#include "chase_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "player/player_movement.h"
#include "scenario/chase/npc_police_jumper.h"

namespace lifetrail::test {
namespace {

class PoliceJumper : public ChaseTest {
protected:
    PoliceJumper() : ChaseTest("police.json") {}
    static Collider& Body() { return Find<Collider>("Officer"); }
    static float HipsHeight() { return PositionOf("Ground/Player/Hips").y; }
};

TEST_F(PoliceJumper, BodyHasNoEffectBeforeTheJump) {
    EXPECT_FALSE(Body().enabled());
    MoveTo("Officer", PositionOf("Ground/Player"));
    Frames(5);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(Find<PlayerMovement>("Ground/Player").enabled());
    EXPECT_NEAR(HipsHeight(), 1, 1e-4f);
}

TEST_F(PoliceJumper, JumpStopsThePlayerTurnsToItJumpsAndItsTouchSendsThePlayerLimp) {
    Find<NpcPoliceJumper>("Officer").JumpOverPlayer(&Find("Ground/Player"));
    EXPECT_TRUE(Body().enabled());
    EXPECT_TRUE(Body().isTrigger());
    EXPECT_FALSE(Find<PlayerMovement>("Ground/Player").enabled());
    Run(0.26f);
    EXPECT_FALSE(TriggerSet("Officer", "JumpTrigger"));
    Run(0.06f);
    EXPECT_TRUE(TriggerSet("Officer", "JumpTrigger"));
    EXPECT_LT(Find("Officer").transform().forward().z, -0.99f);  // faces the player behind it

    // The jump's own motion carries the officer onto the player.
    MoveTo("Officer", Vector3(0, 0, 0.8f));
    Frames(2);
    EXPECT_EQ(Notes(), std::vector<std::string>{"limp"});
    EXPECT_FALSE(Body().isTrigger());
    EXPECT_FALSE(Find<Rigidbody>("Ground/Player/Hips").isKinematic());
    Run(0.5f);
    EXPECT_LT(HipsHeight(), 0.8f);  // the limp body falls
    EXPECT_EQ(Notes().size(), 1u);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace lifetrail::test
