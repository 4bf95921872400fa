// The hero's gun of auto_shooter.json: which enemy it picks, when it fires, what the joystick
// cancels and what it does not, and a gun given no targets.

#include "platform/anim/animator.h"
#include "scenario/combat/auto_shooter.h"
#include "scenario/combat/bullet.h"
#include "scenario_test.h"

namespace lifetrail::test {
namespace {

using State = AutoShooter::ShooterState;

// The constructor loads the scene but runs no frame, so a test can still move or switch things
// before the gun's first update.
class AutoShooting : public ScenarioTest {
protected:
    AutoShooting() : ScenarioTest(COMBAT_FIXTURES) { Load("auto_shooter.json"); }

    static AutoShooter& gun() { return Find<AutoShooter>("Stage/Hero"); }
    static Health& enemy(const char* name) { return Find<Health>(std::string("Stage/") + name); }
    static bool Aims(const char* name) { return gun().CurrentTarget() == &enemy(name); }
    // Local to the hero: the gun turns the Model child, and 0 is its rest pose.
    static float ModelYaw() { return Find("Stage/Hero/Model").transform().localEulerAngles().y; }
    // Reading also clears the trigger, so a later true means that it was set anew since the last
    // look.
    static bool Took(const char* trigger) {
        Animator& animator = *Find("Stage/Hero").GetComponent<Animator>();
        const bool set = animator.GetBool(trigger);
        animator.ResetTrigger(trigger);
        return set;
    }
    static void Kill(const char* name) {
        while (enemy(name).HitPoints() > 0) enemy(name).Damage();
    }
};

TEST_F(AutoShooting, AimsAtTheStrictlyNearestAndFiresItsBulletAfterTheDelay) {
    Frames(1);
    // Near and Twin are both 4 away: the earlier in the list wins, and keeps winning.
    EXPECT_TRUE(Aims("Near"));
    EXPECT_NEAR(ModelYaw(), 90, 1e-3f);
    EXPECT_EQ(gun().CurrentState(), State::Fire);
    EXPECT_TRUE(Took("FireTrigger"));
    // 0.18 s and then 0.22 s in all bracket the 0.2 s delay between the animation and its bullet.
    Run(0.18f);
    EXPECT_TRUE(Notes().empty());
    Run(0.04f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"fired"}));
    EXPECT_NE(GameObject::Find("Stage/Muzzle(Clone)"), nullptr);
    Run(0.2f);  // 20 units a second over the 3.5 units to Near's box
    EXPECT_EQ(enemy("Near").HitPoints(), 9);
    EXPECT_EQ(enemy("Twin").HitPoints(), 10);
    EXPECT_TRUE(Aims("Near"));
    Run(0.1f);  // every 0.5 s: the next fire animation, its bullet 0.2 s later
    EXPECT_TRUE(Took("FireTrigger"));
    // 0.18 + 0.04 + 0.2 + 0.1 = 0.52 s have run: the second animation began at 0.5 s, but its
    // bullet is due at 0.7 s, which the next run passes at 0.72 s.
    EXPECT_EQ(Notes().size(), 1u);
    Run(0.2f);
    EXPECT_EQ(Notes().size(), 2u);
}

TEST_F(AutoShooting, AfterADeathTakesTheFirstListedThenTheNearest) {
    Frames(1);
    Kill("Near");
    // The frames are stepped singly because the choice takes two: the first falls back to the head
    // of the list, and the next compares distances and moves on to Twin.
    Frames(1);
    EXPECT_TRUE(Aims("Far"));
    Frames(1);
    EXPECT_TRUE(Aims("Twin"));
    EXPECT_EQ(gun().TargetCount(), 2u);

    Kill("Twin");
    Kill("Far");
    // No frame has run since the last kill, so the gun must change state inside the death event
    // itself, not in its next update.
    EXPECT_EQ(gun().CurrentState(), State::Move);
    EXPECT_TRUE(Took("MoveTrigger"));
    Run(1);
    EXPECT_NEAR(ModelYaw(), 0, 1e-3f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AutoShooting, TargetsBeyondItsRangeAreNotShot) {
    for (const char* name : {"Far", "Near", "Twin"}) MoveTo(std::string("Stage/") + name, Vector3(0, 0, 8.5f));
    Run(1);
    EXPECT_TRUE(Notes().empty());
    EXPECT_FALSE(Took("FireTrigger"));
    EXPECT_NEAR(ModelYaw(), 0, 1e-3f);
}

TEST_F(AutoShooting, SteeringTurnsTheModelBackButTheShotUnderwayStillLeaves) {
    Frames(1);
    ASSERT_TRUE(Took("FireTrigger"));
    HoldStick({1, 0});
    Frames(2);
    EXPECT_EQ(gun().CurrentState(), State::Move);
    EXPECT_TRUE(Took("MoveTrigger"));
    EXPECT_NEAR(ModelYaw(), 0, 1e-3f);
    // One second would hold two more shots at 0.5 s apart, so a single note shows that steering
    // starts none, while the shot already waiting out its delay is kept.
    Run(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"fired"}));  // the one begun before the touch
    EXPECT_FALSE(Took("FireTrigger"));
    ReleaseStick();
    Frames(2);
    EXPECT_TRUE(Took("FireTrigger"));
    EXPECT_EQ(gun().CurrentState(), State::Fire);
}

TEST_F(AutoShooting, DisabledItKeepsItsPoseAndFiresNoMore) {
    Frames(1);
    gun().DisableShooting();
    // In the steering test the stick brings on the Move state and yaw 0; here neither may happen.
    // The one note is the shot begun before the gun was disabled.
    HoldStick({1, 0});
    Run(1);
    EXPECT_EQ(gun().CurrentState(), State::Fire);
    EXPECT_NEAR(ModelYaw(), 90, 1e-3f);
    EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(AutoShooting, WithoutTargetsItLogsOneErrorAndDoesNothing) {
    GameObject* lonely = nullptr;
    engine.ForEachObject(
        [&](GameObject& object) {
            if (object.name() == "Lonely") lonely = &object;
            return !lonely;
        },
        true);
    ASSERT_NE(lonely, nullptr);
    // Turned before it is switched on, and to an angle other than 0, so that a return to the rest
    // pose would show.
    lonely->transform().SetEulerAngles(Vector3(0, 30, 0));
    lonely->SetActive(true);
    Run(1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("AutoShooter on 'Lonely': no targets"), std::string::npos);
    EXPECT_NEAR(lonely->transform().eulerAngles().y, 30, 1e-3f);  // its model is left as it is
    EXPECT_FALSE(lonely->GetComponent<Animator>()->GetBool("MoveTrigger"));
}

TEST_F(AutoShooting, ADestroyedGunLeavesItsTargetsDeathEventsAtOnce) {
    Frames(1);
    // Far is not the current target, Near is: the gun listens to enemies it is not aiming at. The
    // count is compared with its earlier value because others may listen too.
    const size_t listening = enemy("Far").OnDeath.size();
    Destroy(gun().gameObject());
    Frames(1);
    EXPECT_EQ(enemy("Far").OnDeath.size(), listening - 1);  // not held until Far dies
}

}  // namespace
}  // namespace lifetrail::test
