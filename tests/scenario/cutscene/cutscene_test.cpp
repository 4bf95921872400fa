// A cutscene's steps on time, the actor's moves against their start-time duration and target, the
// visible bullet's flight, and the actor's fall.

#include "call_log.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "scenario/cutscene/actor_controller.h"
#include "scenario/cutscene/cutscene_bullet_spawner.h"
#include "scenario/cutscene/cutscene_controller.h"

namespace lifetrail::test {
namespace {

// Loads a small scene and drives its actor, gun and directors through the calls a cutscene step
// would make, then checks the results by stepping game time. Most waits come in pairs that stop
// just short of an expected moment and then just past it, so an effect that comes early fails as
// surely as a late one. The helpers look objects up by path at each call, and the order of steps
// is read from the notes the scene's callbacks leave in the shared call log.
class Cutscene : public SceneTest {
protected:
    Cutscene() {
        Content().SetRoot(CUTSCENE_FIXTURES);
        Load("scene.json");
        Frames(1);
    }
    static ActorController& actor() { return Find<ActorController>("Actor"); }
    static Transform& At(std::string_view path) { return Find(path).transform(); }
    static Ref<GameObject> Target(std::string_view path) { return &Find(path); }
    static float Off(Vector3 a, Vector3 b) { return Distance(a, b); }
};

TEST_F(Cutscene, EachStepFiresAfterThePreviousStepsWaitAndASecondStartRunsIndependently) {
    Find<CutsceneController>("Director").StartCutscene();
    struct Checkpoint {
        float time;
        std::vector<std::string> notes;
    };
    const Checkpoint checkpoints[] = {
        {0.0f, {"walk"}},
        {0.98f, {"walk"}},
        {1.02f, {"walk", "wave"}},
        {1.48f, {"walk", "wave"}},
        {1.52f, {"walk", "wave", "shoot"}},
        {1.78f, {"walk", "wave", "shoot"}},
        {1.82f, {"walk", "wave", "shoot", "fall"}},
        {3.0f, {"walk", "wave", "shoot", "fall"}},
    };
    // Each wait is worked out from this start to the checkpoint's own time, so the small overrun
    // of one run is not added to the next. The brackets put wave at about 1.0 s, shoot at 1.5 s
    // and fall at 1.8 s.
    const float start = Time::time();
    for (const Checkpoint& c : checkpoints) {
        Run(start + c.time - Time::time());
        EXPECT_EQ(Notes(), c.notes) << c.time;
    }
    EXPECT_FALSE(Find<Animator>("Actor").enabled());  // the last step's fall has happened

    CallLog::notes.clear();
    Find<CutsceneController>("Director").StartCutscene();
    Run(0.5f);
    // The second start comes 0.5 s into the first. At 1.52 s the first run has reached shoot and
    // the second, 1.02 s old, has reached wave, so a restart that cancelled or reset the first run
    // would lose notes.
    Find<CutsceneController>("Director").StartCutscene();
    Run(0.52f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"walk", "walk", "wave"}));
    Run(0.5f);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"walk", "walk", "wave", "wave", "shoot"}));

    Find<CutsceneController>("Silent").StartCutscene();  // no steps: over at once
    Frames(1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Cutscene, MoveKeepsTheDurationAndTheTargetPositionItStartedWith) {
    actor().MoveToObject(Target("Mark"));
    Run(0.5f);
    EXPECT_NEAR(Off(At("Actor").position(), {2, 0, 0}), 0, 0.05f);
    // Both changes come halfway through the move, which must still end at (4, 0, 0) after its
    // original second.
    actor().SetDuration(3);
    At("Mark").SetPosition({0, 0, 9});
    Run(0.52f);
    EXPECT_NEAR(Off(At("Actor").position(), {4, 0, 0}), 0, 1e-4f);  // not followed, not slowed

    actor().MoveToObject(Target("Mark"));  // the new duration
    Run(1.5f);
    // Half of the 3 s move from (4, 0, 0) to (0, 0, 9) gives (2, 0, 4.5), which proves both the
    // new duration and the new target.
    EXPECT_NEAR(Off(At("Actor").position(), {2, 0, 4.5f}), 0, 0.05f);
}

TEST_F(Cutscene, TurnsAndTheJumpEndOnTheTargetAfterTheDuration) {
    struct Case {
        const char* name;
        void (ActorController::*operation)(Ref<GameObject>);
    };
    for (const Case& c : {Case{"face the mark", &ActorController::RotateToObject},
                          Case{"take the mark's rotation", &ActorController::SetRotationAsTarget}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from the identity rotation, facing +Z, otherwise the second would pass
        // on the turn the first one left behind.
        At("Actor").SetRotation(Identity());
        (actor().*c.operation)(Target("Mark"));
        Run(1.02f);
        EXPECT_NEAR(Off(At("Actor").forward(), vec3::right), 0, 1e-3f);  // the mark is at +X, turned to +X
    }

    actor().JumpToTarget(Target("Mark"));
    Run(0.5f);
    EXPECT_NEAR(At("Actor").position().y, 2, 0.05f);  // the top of the one hop
    Run(0.52f);
    EXPECT_NEAR(Off(At("Actor").position(), At("Mark").position()), 0, 1e-4f);
}

TEST_F(Cutscene, DelayedBulletFliesFromTheMuzzleToWhereItsTargetWasAndVanishes) {
    Find<CutsceneBulletSpawner>("Gun").SpawnBullet(Target("Actor"));
    Find<CutsceneBulletSpawner>("Gun").SetDelay(5);  // the shot already waiting keeps its 0.4 s
    Run(0.38f);
    EXPECT_EQ(GameObject::Find("Bullet(Clone)"), nullptr);
    Run(0.04f);
    // The lookup succeeds 0.42 s after the call, which shows that the later delay of 5 s did not
    // reach the waiting shot.
    Transform& bullet = At("Bullet(Clone)");
    EXPECT_EQ(bullet.parent(), nullptr);
    EXPECT_NEAR(Off(bullet.forward(), Normalize(Vector3(0, -1, 9))), 0, 1e-3f);  // towards the actor
    // The actor steps aside in mid-flight, so a bullet that homed on it would leave the line from
    // (0, 1, -9) to the origin checked below.
    At("Actor").SetPosition({5, 0, 0});
    Run(0.24f);
    // About half way along the line to where the actor was, not turning after it.
    const Vector3 flown = bullet.position() - Vector3(0, 1, -9);
    EXPECT_NEAR(Off(Normalize(flown), Normalize(Vector3(0, -1, 9))), 0, 1e-3f);
    EXPECT_NEAR(Magnitude(flown) / Magnitude(Vector3(0, -1, 9)), 0.5f, 0.1f);
    // This is 0.54 s after the 0.4 s delay ran out, by which time the flight must be over and the
    // clone gone.
    Run(0.28f);
    EXPECT_EQ(GameObject::Find("Bullet(Clone)"), nullptr);
}

TEST_F(Cutscene, ActorFallsAsARagdollAfterTheDelay) {
    actor().OpenRagdollAfterDelay(0.3f);
    Run(0.28f);
    EXPECT_TRUE(Find<Animator>("Actor").enabled());
    // Before the fall the animator is on and the hip collider off. Afterwards the two have
    // swapped, the actor's own collider is off, and the hips are left to physics.
    EXPECT_FALSE(Find<Collider>("Actor/Hips").enabled());
    Run(0.04f);
    EXPECT_FALSE(Find<Animator>("Actor").enabled());
    EXPECT_FALSE(Find<Collider>("Actor").enabled());
    EXPECT_TRUE(Find<Collider>("Actor/Hips").enabled());
    EXPECT_FALSE(Find<Rigidbody>("Actor/Hips").isKinematic());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace lifetrail::test
