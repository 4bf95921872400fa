// The props of breakables.json the hero runs into: what the touch does at once, what the break
// does after the wait, the ball's kick, the hole, and that any other collider does nothing.

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/scene/particle_system.h"
#include "player/player_movement.h"
#include "scenario_test.h"

namespace lifetrail::test {
namespace {

class Breakables : public ScenarioTest {
protected:
    Breakables() : ScenarioTest(PROPS_FIXTURES) {
        Load("breakables.json");
        Frames(1);
        hero().EnableMovement();
    }

    static PlayerMovement& hero() { return Find<PlayerMovement>("Stage/Hero"); }
    static bool On(std::string_view path) { return Find(path).GetComponent<Collider>()->enabled(); }
    static bool Shown(std::string_view path) {
        GameObject* found = GameObject::Find(path);
        return found && found->activeInHierarchy();
    }
};

TEST_F(Breakables, TouchPausesTheHeroTurnsItToTheRockAndTheRockBreaksAfterItsWait) {
    MoveTo("Stage/Hero", Vector3(-0.8f, 0, 0));  // from the rock's -X side
    Frames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"rock"}));
    EXPECT_FALSE(hero().CanMove());
    EXPECT_NEAR(hero().transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_FALSE(On("Stage/Rock"));
    Run(0.44f);
    EXPECT_TRUE(Shown("Stage/Rock"));
    EXPECT_FALSE(Shown("Stage/RockPieces"));
    Run(0.06f);
    EXPECT_FALSE(Shown("Stage/Rock"));
    EXPECT_TRUE(Shown("Stage/RockPieces"));
    EXPECT_TRUE(Find<ParticleSystem>("Stage/Dust").isPlaying());
    EXPECT_TRUE(hero().CanMove());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Breakables, DeskHidesItsGlassAndReleasesItsRing) {
    EXPECT_FALSE(On("Stage/Ring"));
    MoveTo("Stage/Hero", Vector3(0, 0, 9.2f));
    Frames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"desk"}));
    EXPECT_FALSE(hero().CanMove());
    Run(0.3f);
    EXPECT_FALSE(Shown("Stage/Desk"));
    EXPECT_FALSE(Shown("Stage/DeskGlass"));
    EXPECT_TRUE(On("Stage/Ring"));
    EXPECT_TRUE(hero().CanMove());
}

TEST_F(Breakables, AnyOtherColliderLeavesEveryPropAlone) {
    for (Vector3 spot : {Vector3(-0.8f, 0, 0), Vector3(0, 0, 9.2f), Vector3(-10, 0, 0)}) {
        MoveTo("Stage/Crate", spot);
        Frames(2);
    }
    MoveTo("Stage/Hero", Vector3(-10, 0, 0));  // the hole takes ragdolls only
    Run(1);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(Shown("Stage/Rock"));
    EXPECT_TRUE(Shown("Stage/Desk"));
    EXPECT_TRUE(hero().CanMove());
}

TEST_F(Breakables, BallIsKickedTowardsTheHeroAndUpBySix) {
    const Rigidbody& ball = Find<Rigidbody>("Stage/Ball");
    MoveTo("Stage/Hero", Vector3(8.8f, 0, 0));
    Frames(2);
    // The hero walks into it from -X at 2 units a second, below its centre, and steps aside at
    // the touch so that the kick is not stopped by the hero's own box.
    for (int frame = 0; frame < 20 && ball.velocity().x < 0.5f; ++frame) {
        MoveTo("Stage/Hero", Find("Stage/Hero").transform().position() + Vector3(0.04f, 0, 0));
        Frames(1);
    }
    MoveTo("Stage/Hero", Vector3(0, 0, -5));
    Frames(1);
    const Vector3 v = ball.velocity();
    // d = about (-0.85, -0.53, 0): (20 d.x, 6, 20 d.z) on a mass of 1, plus the contact's push.
    EXPECT_NEAR(v.y, 6, 1);
    EXPECT_LT(v.x, -12);
    EXPECT_NEAR(v.z, 0, 0.1f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Breakables, BallTouchedByAnythingElseIsNotKicked) {
    MoveTo("Stage/Crate", Vector3(8.8f, 0, 0));
    Frames(2);
    for (int frame = 0; frame < 20; ++frame) {
        MoveTo("Stage/Crate", Find("Stage/Crate").transform().position() + Vector3(0.04f, 0, 0));
        Frames(1);
    }
    const Vector3 v = Find<Rigidbody>("Stage/Ball").velocity();
    EXPECT_LT(v.y, 1);
    EXPECT_GE(v.x, 0);  // only pushed away
}

TEST_F(Breakables, RagdollInTheHoleGoesLimpQuietlyAndTheHoleReports) {
    MoveTo("Stage/Faller", Vector3(-10, 0, 0));
    Frames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"hole"}));  // not the ragdoll's own callback
    EXPECT_EQ(log.Count("ragdoll event2  "), 1);
    EXPECT_FALSE(Find<PlayerMovement>("Stage/Faller").enabled());
    EXPECT_FALSE(Find<Rigidbody>("Stage/Faller/Hips").isKinematic());
}

}  // namespace
}  // namespace lifetrail::test
