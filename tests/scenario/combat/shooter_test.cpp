// The gunner of shooter.json: when it stops to shoot and when it walks on again (the one-unit
// band between), its level bullets, and the sniper's homing cutscene shot.

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "scenario/combat/bullet.h"
#include "scenario/combat/enemy_shooter.h"
#include "scenario/combat/enemy_shooter_movement.h"
#include "scenario/combat/move_bullet_to_target.h"
#include "scenario_test.h"

namespace lifetrail::test {
namespace {

using State = EnemyShooterMovement::ShooterState;

class Shooter : public ScenarioTest {
protected:
    Shooter() : ScenarioTest(COMBAT_FIXTURES) {
        Load("shooter.json");
        BuildNavMesh("Stage");
        NavMeshAgent& agent = *Find("Stage/Gunner").GetComponent<NavMeshAgent>();
        agent.speed = 0;  // it stays put: only the hero's distance decides
        agent.SetEnabled(true);
    }

    static Transform& gunner() { return Find("Stage/Gunner").transform(); }
    static Transform& heroTransform() { return Find("Stage/Hero").transform(); }
    static Health& hero() { return Find<Health>("Stage/Hero"); }
    /// The hero this far ahead of the gunner, at its height plus `rise`.
    static void PlaceHero(float distance, float rise = 0) {
        MoveTo("Stage/Hero", gunner().position() + Vector3(0, rise, distance));
    }
    static std::vector<Bullet*> Bullets() {
        std::vector<Bullet*> bullets;
        Find("Stage").GetComponentsInChildren(bullets, true);
        return bullets;
    }
};

TEST_F(Shooter, StopsWithinOneUnitInsideItsRangeAndWalksOnOnlyBeyondIt) {
    struct Step {
        float distance;
        State state;
        bool shoots;
        bool moveTrigger;
    };
    const Step steps[] = {
        {4.5f, State::Moving, false, false},   // in the band, coming from afar: keeps coming
        {3.9f, State::Shooting, true, false},  // one unit inside: stops and shoots
        {4.9f, State::Shooting, true, false},  // back in the band: keeps shooting
        {5.0f, State::Shooting, true, false},  // exactly at the range: still shot at
        {5.1f, State::Moving, false, true},    // beyond: walks on
        {4.5f, State::Moving, false, false},   // in the band again: still walking
    };
    Animator& animator = *Find("Stage/Gunner").GetComponent<Animator>();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.distance);
        CallLog::notes.clear();
        PlaceHero(step.distance);
        Run(0.3f);
        EXPECT_EQ(Find<EnemyShooterMovement>("Stage/Gunner").State(), step.state);
        EXPECT_EQ(!Notes().empty(), step.shoots);
        EXPECT_EQ(animator.GetBool("MoveTrigger"), step.moveTrigger);
        animator.ResetTrigger("MoveTrigger");
    }
}

TEST_F(Shooter, ShotsLeaveAtTheFireRateAndHitTheTarget) {
    PlaceHero(3);
    Run(0.25f);  // shots at 0, 0.1 and 0.2 s
    EXPECT_EQ(Notes().size(), 3u);
    EXPECT_TRUE(Find("Stage/Gunner").GetComponent<Animator>()->GetBool("FireTrigger"));
    Find<EnemyShooterMovement>("Stage/Gunner").StopShooter(hero());
    Run(0.5f);  // 10 units a second: each has flown the 1.9 units to the hero's box
    EXPECT_EQ(hero().HitPoints(), 50 - 3);
    ASSERT_EQ(Bullets().size(), 3u);
    for (Bullet* bullet : Bullets()) EXPECT_FALSE(bullet->gameObject().activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Shooter, ItsOwnDeathStopsTheShooting) {
    PlaceHero(3);
    Run(0.15f);
    Find<Health>("Stage/Gunner").Damage();
    const size_t shots = Notes().size();
    Run(1);
    EXPECT_EQ(Notes().size(), shots);
    EXPECT_TRUE(Find("Stage/Gunner").GetComponent<NavMeshAgent>()->isStopped());
}

TEST_F(Shooter, BulletAtATargetAboveFliesLevelAndOnPastIt) {
    PlaceHero(2.5f, 3);  // 3.9 units away; the hero's box starts 3 units up, above the muzzle
    Frames(1);
    ASSERT_EQ(Bullets().size(), 1u);
    Bullet& bullet = *Bullets().front();
    const Vector3 spawned = bullet.transform().position();
    EXPECT_NEAR(bullet.MoveDirection().y, 0, 1e-6f);
    EXPECT_NEAR(bullet.MoveDirection().z, 1, 1e-6f);
    EXPECT_NEAR(bullet.transform().forward().z, 1, 1e-5f);
    Find<EnemyShooterMovement>("Stage/Gunner").StopShooter(hero());
    Run(1);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    EXPECT_NEAR(bullet.transform().position().y, spawned.y, 1e-4f);
    EXPECT_NEAR(bullet.transform().position().z - spawned.z, 10, 0.25f);
    EXPECT_EQ(hero().HitPoints(), 50);
}

TEST_F(Shooter, HomingShotFollowsItsTargetUntilItStrikes) {
    Find("Stage/Gunner").SetActive(false);
    MoveTo("Stage/Hero", Vector3(10, 0, 6));
    EnemyShooter& sniper = Find<EnemyShooter>("Stage/Sniper");
    sniper.Fire(heroTransform());
    sniper.Fire(heroTransform());  // within its 1 s fire rate: nothing
    std::vector<MoveBulletToTarget*> shots;
    Find("Stage").GetComponentsInChildren(shots, true);
    ASSERT_EQ(shots.size(), 1u);
    Transform& shot = shots.front()->transform();
    EXPECT_TRUE(Bullets().empty());
    Run(0.5f);
    EXPECT_NEAR(Distance(shot.position(), Vector3(10, 1, 0)), 2.5f, 0.05f);  // 5 units a second
    MoveTo("Stage/Hero", Vector3(12, 0, 4));  // it turns after the hero
    Run(1.5f);
    EXPECT_FALSE(shot.gameObject().activeSelf());
    EXPECT_EQ(hero().HitPoints(), 49);
}

}  // namespace
}  // namespace lifetrail::test
