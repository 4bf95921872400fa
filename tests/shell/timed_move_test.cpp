// Timed and accelerating moves on the shared runner, and the delayed call.

#include "shell/extension_methods.h"
#include "shell_fixture.h"

namespace lifetrail::test {
namespace {

// Has no behaviour of its own; the tests need a component to start routines on and an object they
// can switch off.
class Caller : public Component {};

class TimedMoveTest : public ShellTest {
protected:
    // A move takes its first step inside the call that starts it, before the test steps the engine
    // again, so one frame has to pass first for that step to see a 0.1 s delta.
    TimedMoveTest() { engine.Step(kFrame); }  // moves read the frame's delta from here on

    Transform& Make(const char* name, Vector3 position) {
        Transform& t = GameObject::Create(name).transform();
        t.SetPosition(position);
        return t;
    }
    // The action captures the fixture, and every action made here adds to the same counter, so a
    // test that starts several moves sees their sum.
    ExtensionMethods::Action Count() {
        return [this] { ++completions; };
    }
    int completions = 0;
};

// The starting call is step one at time 0, and frames 1 to 9 put x at 1 to 9. The tenth frame is
// the eleventh step, which must land exactly on 10, hence the exact comparison there and the
// tolerance before it.
TEST_F(TimedMoveTest, OneSecondAtTenFramesInterpolatesTenStepsAndSnapsOnTheEleventh) {
    Transform& item = Make("Item", {0, 0, 0});
    ExtensionMethods::MoveToTargetPointInSeconds(item, {10, 0, 0}, 1.0f, Count());
    EXPECT_FLOAT_EQ(item.position().x, 0);  // the first step leaves it at its start
    for (int frame = 1; frame <= 9; ++frame) {
        engine.Step(kFrame);
        EXPECT_NEAR(item.position().x, frame, 1e-4f) << "frame " << frame;
        EXPECT_LE(item.position().x, 10);
    }
    EXPECT_EQ(completions, 0);
    engine.Step(kFrame);
    EXPECT_EQ(item.position(), Vector3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    // Extra frames after the end show that the callback fires once, not on each later frame.
    Steps(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimedMoveTest, FollowsAMovingTargetAndEndsExactlyOnIt) {
    Transform& item = Make("Item", {0, 0, 0});
    Transform& target = Make("Target", {4, 0, 0});
    Transform& other = Make("Other", {0, 0, 0});
    ExtensionMethods::MoveToTargetTransformInSeconds(item, target, 0.5f, Count());
    // This move has an offset and no callback, so the single completion expected below can come
    // only from the first move.
    ExtensionMethods::MoveToTargetTransformInSeconds(other, target, {0, 2, 0}, 0.5f, nullptr);
    for (int frame = 1; frame <= 5; ++frame) {
        // The target moves before each step, so z is 5 at the fifth. The moves must read the
        // target's position anew to end at (4, 0, 5) and (4, 2, 5).
        target.SetPosition(target.position() + Vector3(0, 0, 1));
        engine.Step(kFrame);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(item.position(), target.position());
    EXPECT_EQ(other.position(), target.position() + Vector3(0, 2, 0));
}

// Even with no time to fill, the first step leaves the item at its start and the snap comes a
// frame later, so the move does not finish inside the call.
TEST_F(TimedMoveTest, ZeroTimeEndsOnTheSecondStepAndAnEmptyCallbackIsSilent) {
    Transform& item = Make("Item", {1, 1, 1});
    ExtensionMethods::MoveToTargetPointInSeconds(item, {5, 5, 5}, 0, nullptr);
    EXPECT_EQ(item.position(), Vector3(1, 1, 1));
    engine.Step(kFrame);
    EXPECT_EQ(item.position(), Vector3(5, 5, 5));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TimedMoveTest, EndsQuietlyWhenTheObjectOrTheTargetIsDestroyed) {
    struct Case {
        const char* destroyed;
    };
    for (Case c : {Case{"Item"}, Case{"Target"}}) {
        SCOPED_TRACE(c.destroyed);
        completions = 0;
        Transform& item = Make("Item", {0, 0, 0});
        Transform& target = Make("Target", {3, 0, 0});
        ExtensionMethods::MoveToTargetTransformInSeconds(item, target, 1.0f, Count());
        ExtensionMethods::MoveToTargetTransform(item, target, 1.0f, Count());
        engine.Step(kFrame);
        Destroy(std::string(c.destroyed) == "Item" ? item.gameObject() : target.gameObject());
        // Thirty frames are 3 s, well past the 1 s move, so a move that outlived its object would
        // have completed or logged by then.
        Steps(30);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(log.Lines().empty());
        // Whichever object survived is removed, so the next case does not start with a leftover of
        // the same name.
        if (GameObject* left = GameObject::Find("Item")) Destroy(*left);
        if (GameObject* left = GameObject::Find("Target")) Destroy(*left);
        engine.Step(kFrame);
    }
}

TEST_F(TimedMoveTest, KeepsRunningWhenTheCallerDisablesItself) {
    auto& caller = GameObject::Create("Caller").AddComponent<Caller>();
    Transform& item = Make("Item", {0, 0, 0});
    ExtensionMethods::MoveToTargetPointInSeconds(item, {1, 0, 0}, 0.3f, Count());
    // The move was never given the caller, so switching the caller off must not touch it. Four
    // frames cover its 0.3 s.
    caller.gameObject().SetActive(false);
    Steps(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimedMoveTest, ASceneChangeDropsRunningMovesAndTheNextRequestMakesANewRunner) {
    Scene& first = engine.activeScene();
    Transform& item = Make("Item", {0, 0, 0});
    ExtensionMethods::MoveToTargetPointInSeconds(item, {1, 0, 0}, 0.5f, Count());
    Ref<GameObject> runner = GameObject::Find("RoutineExecuter");
    ASSERT_TRUE(runner);
    // The new scene becomes active before the old one is unloaded. The runner goes with the old
    // scene, which the empty reference below confirms.
    engine.SetActiveScene(engine.CreateScene("next"));
    engine.UnloadScene(first);
    Steps(10);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(runner);

    Transform& next = Make("Next", {0, 0, 0});
    ExtensionMethods::MoveToTargetPointInSeconds(next, {1, 0, 0}, 0.5f, Count());
    Steps(6);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(GameObject::Find("RoutineExecuter"), nullptr);
}

TEST_F(TimedMoveTest, AcceleratingMoveStartsFromRestAndGains90PerSecondEachSecond) {
    Transform& item = Make("Item", {0, 0, 0});
    Transform& target = Make("Target", {10, 0, 0});
    // The first check runs at once: a = 9, moves 0.9; then 1.8, 2.7, 3.6; then the last 1.0.
    ExtensionMethods::MoveToTargetTransform(item, target, 123.0f, Count());
    // These are running totals. Speed grows by 90 * 0.1 = 9 each frame, so the fifth step would
    // cover 4.5 but is cut to the 1.0 that remains. The 123 passed above leaves no trace: at that
    // speed the first step would be 12.3.
    const float expected[] = {0.9f, 2.7f, 5.4f, 9.0f, 10.0f};
    EXPECT_NEAR(item.position().x, expected[0], 1e-4f);
    for (int frame = 1; frame < 5; ++frame) {
        engine.Step(kFrame);
        EXPECT_NEAR(item.position().x, expected[frame], 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(completions, 0);  // arrived; the arrival is seen on the next check
    engine.Step(kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(item.position(), target.position());
}

TEST_F(TimedMoveTest, DelayedCallRunsOnTheNamedComponentAndStopsWithIt) {
    auto& kept = GameObject::Create("Kept").AddComponent<Caller>();
    auto& gone = GameObject::Create("Gone").AddComponent<Caller>();
    ExtensionMethods::WaitAndInvokeAction(kept, Count(), 0.5f);
    ExtensionMethods::WaitAndInvokeAction(gone, Count(), 0.5f);
    // An empty action falls due within the first four frames and must pass without adding to the
    // count.
    ExtensionMethods::WaitAndInvokeAction(kept, nullptr, 0.2f);
    Steps(4);
    EXPECT_EQ(completions, 0);
    // At 0.4 s both counted calls are still waiting. Switching this object off cancels its own, so
    // at 0.6 s only the other has run.
    gone.gameObject().SetActive(false);
    Steps(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GameObject::Find("RoutineExecuter"), nullptr);  // not the shared runner
}

}  // namespace
}  // namespace lifetrail::test
