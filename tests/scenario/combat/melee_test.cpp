// The brute of melee.json on a baked floor: when it aggroes and follows, when it swings, and that
// a blow lands only on a target within 1.6 units at the moment it falls.

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/scene/trail_renderer.h"
#include "scenario/combat/enemy_melee_attacker.h"
#include "scenario_test.h"

namespace lifetrail::test {
namespace {

class Melee : public ScenarioTest {
protected:
    Melee() : ScenarioTest(COMBAT_FIXTURES) {
        Load("melee.json");
        BuildNavMesh("Stage");
        Frames(1);
    }

    static GameObject& brute() { return Find("Stage/Brute"); }
    static EnemyMeleeAttacker& attacker() { return Find<EnemyMeleeAttacker>("Stage/Brute"); }
    static Health& hero() { return Find<Health>("Stage/Hero"); }
    /// The hero at this offset from the brute, at its height.
    static void PlaceHero(Vector3 offset) { MoveTo("Stage/Hero", brute().transform().position() + offset); }
    static float Apart() { return Distance(brute().transform().position(), Find("Stage/Hero").transform().position()); }
    /// Whether the trigger was set since the last look.
    static bool Took(const char* trigger) {
        Animator& animator = *brute().GetComponent<Animator>();
        const bool set = animator.GetBool(trigger);
        animator.ResetTrigger(trigger);
        return set;
    }
    static bool TrailShown() { return Find<TrailRenderer>("Stage/Brute/Sword").enabled(); }
    /// Runs frame by frame until the brute starts a swing; false if none starts within 3 s.
    bool UntilSwing() {
        for (int frame = 0; frame < 150; ++frame) {
            Frames(1);
            if (Took("AttackTrigger")) return true;
        }
        return false;
    }
};

TEST_F(Melee, BlowLandsOnlyOnATargetWithin1_6UnitsWhenItFalls) {
    struct Case {
        const char* name;
        float atSwing, atBlow;  // the hero's distance when the swing starts and when the blow falls
        int damage;
    };
    const Case cases[] = {
        {"close", 1.2f, 1.2f, 1},
        {"just inside", 1.2f, 1.59f, 1},
        {"just outside", 1.2f, 1.61f, 0},
        {"in attack reach, out of blow reach", 2.4f, 2.4f, 0},
        {"stepped in during the swing", 2.4f, 1.0f, 1},
    };
    attacker().EnableMovement();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHero(Vector3(0, 0, c.atSwing));
        ASSERT_TRUE(UntilSwing());
        const int before = hero().HitPoints();
        Run(0.6f);  // the swing phase
        PlaceHero(Vector3(0, 0, c.atBlow));
        Run(0.6f);
        EXPECT_EQ(before - hero().HitPoints(), c.damage);
        EXPECT_EQ(attacker().State(), EnemyMeleeAttacker::AttackerState::Attacking);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Melee, SwingShowsItsTrailFrom0_43sAndStrikesAfter1_1s) {
    EXPECT_FALSE(TrailShown());
    PlaceHero(Vector3(0, 0, 1));
    attacker().EnableMovement();
    ASSERT_TRUE(UntilSwing());
    Run(0.38f);
    EXPECT_FALSE(TrailShown());
    Run(0.1f);
    EXPECT_TRUE(TrailShown());
    Run(0.56f);  // 1.04 s into the swing
    EXPECT_EQ(hero().HitPoints(), 5);
    EXPECT_TRUE(TrailShown());
    Run(0.12f);
    EXPECT_EQ(hero().HitPoints(), 4);
    EXPECT_FALSE(TrailShown());
    // The next swing waits for the 2 s cooldown.
    Run(0.7f);
    EXPECT_FALSE(Took("AttackTrigger"));
    Run(0.2f);
    EXPECT_TRUE(Took("AttackTrigger"));
}

TEST_F(Melee, TargetExactlyAtAttackDistanceIsAttacked) {
    attacker().EnableMovement();
    PlaceHero(Vector3(0, 0, 2.5f));
    ASSERT_EQ(Apart(), 2.5f);
    Frames(1);
    EXPECT_EQ(attacker().State(), EnemyMeleeAttacker::AttackerState::Attacking);
    EXPECT_TRUE(Took("AttackTrigger"));
}

TEST_F(Melee, WaitsOutsideItsChaseDistanceThenFollowsForGood) {
    attacker().EnableMovement();
    const Vector3 start = brute().transform().position();
    Run(1);  // the hero is 10 away, beyond 6
    EXPECT_LT(Distance(brute().transform().position(), start), 0.01f);
    EXPECT_EQ(attacker().ChaseDistance(), 6);

    PlaceHero(Vector3(0, 0, 5.5f));
    Frames(1);
    EXPECT_EQ(attacker().ChaseDistance(), 999);
    PlaceHero(Vector3(0, 0, 20));  // the hero runs off
    Run(2);
    EXPECT_GT(brute().transform().position().z - start.z, 3);
    EXPECT_GT(brute().GetComponent<Animator>()->GetFloat("Blend"), 1);

    // Caught up: it stops and swings, and walks on once the hero is out of reach and the
    // cooldown has passed.
    PlaceHero(Vector3(0, 0, 1));
    ASSERT_TRUE(UntilSwing());
    PlaceHero(Vector3(0, 0, 4));
    Run(1.5f);
    EXPECT_EQ(attacker().State(), EnemyMeleeAttacker::AttackerState::Attacking);
    Run(0.6f);
    EXPECT_EQ(attacker().State(), EnemyMeleeAttacker::AttackerState::Moving);
    EXPECT_TRUE(Took("MoveTrigger"));
}

struct Death {
    const char* name;
    void (*kill)();
    int heroLeft;  // after the killing and the swing underway
};
// A failing case names itself, not its bytes.
void PrintTo(const Death& c, std::ostream* out) { *out << c.name; }

class MeleeDeath : public Melee, public ::testing::WithParamInterface<Death> {};

TEST_P(MeleeDeath, StopsItForGoodButTheSwingUnderwayStillLands) {
    PlaceHero(Vector3(0, 0, 1));
    attacker().EnableMovement();
    ASSERT_TRUE(UntilSwing());
    GetParam().kill();
    EXPECT_TRUE(brute().GetComponent<NavMeshAgent>()->isStopped());
    Run(5);
    EXPECT_EQ(hero().HitPoints(), GetParam().heroLeft);
    EXPECT_FALSE(Took("AttackTrigger"));
}

void Hit(const char* path, int times) {
    for (int hit = 0; hit < times; ++hit) GameObject::Find(path)->GetComponent<Health>()->Damage();
}

INSTANTIATE_TEST_SUITE_P(Deaths, MeleeDeath,
                         ::testing::Values(Death{"Own", [] { Hit("Stage/Brute", 1); }, 4},
                                           Death{"Target", [] { Hit("Stage/Hero", 5); }, -1}),
                         [](const ::testing::TestParamInfo<Death>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lifetrail::test
