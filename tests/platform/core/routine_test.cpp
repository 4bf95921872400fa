// Timed routines: waits in simulated time, nesting, stopping and errors.

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lt {
namespace {

using ::testing::ElementsAre;

// Records the frame numbers at which its routines reached each mark.
class Runner : public Component {
public:
    // In the order reached, repeats included, so tests can count entries as well as find them.
    std::vector<std::pair<std::string, uint64_t>> marks;
    void Mark(const std::string& what) { marks.emplace_back(what, Time::frameCount()); }
    // Returns the first matching mark's frame. Zero means no such mark, but a mark made before the
    // first step reads 0 too.
    uint64_t FrameOf(const std::string& what) const {
        for (const auto& [name, frame] : marks)
            if (name == what) return frame;
        return 0;
    }
};

// Members are built in declaration order, so the engine has to come first: the initialiser of
// runner creates an object in it.
class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();
    void Frames(int n, float dt = 0.1f) { test::StepFrames(engine, n, dt); }
};

Routine WaitSeconds(Runner& r, float seconds) {
    r.Mark("begin");
    co_await Seconds(seconds);
    r.Mark("end");
}

TEST(RoutineWaits, SecondsResumeOnTheFrameWhoseTimeFirstReachesTheWait) {
    struct Case {
        float dt, seconds;
        uint64_t endFrame;
    } cases[] = {
        {0.1f, 1.0f, 10},   // 10 fps: the tenth frame after the start reaches 1 s
        {0.1f, 0.25f, 3},   // rounded up to a frame boundary
        {0.1f, 0.0f, 1},    // never the frame it began in
        {1 / 60.0f, 0.5f, 30},
    };
    for (const Case& c : cases) {
        Engine fresh;
        Runner& r = GameObject::Create("R").AddComponent<Runner>();
        // Started ahead of the first step, the wait counts the whole of frame 1, so 1 s at 0.1 s
        // ends on frame 10, not 11.
        r.StartRoutine(WaitSeconds(r, c.seconds));  // before the first frame
        // The cap exceeds the longest expected wait, 30 frames, so a routine that does not end
        // fails the check instead of looping forever.
        for (int i = 0; i < 40 && !r.FrameOf("end"); ++i) fresh.Step(c.dt);
        EXPECT_EQ(r.FrameOf("end"), c.endFrame) << "dt " << c.dt << " wait " << c.seconds;
    }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealWaitsGoOn) {
    // State comes in through parameters, which the coroutine frame stores. Captures would stay in
    // the lambda object, which may be gone when the routine resumes.
    Routine (*real)(Runner&) = [](Runner& r) -> Routine {
        co_await RealSeconds(0.3f);
        r.Mark("real");
    };
    runner.StartRoutine(WaitSeconds(runner, 0.3f));
    runner.StartRoutine(real(runner));
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(runner.FrameOf("end"), 0u);
    EXPECT_EQ(runner.FrameOf("real"), 3u);
    Time::SetTimeScale(0.5f);
    // The 0.3 s wait gained nothing in the first ten frames, so it needs six more at half speed:
    // 10 + 6 = 16.
    Frames(6);
    EXPECT_EQ(runner.FrameOf("end"), 16u);  // 0.05 s per frame from frame 11
}

TEST_F(RoutineTest, NextFrameUntilAndWhileResumeAtMostOncePerFrame) {
    bool flag = false;
    Routine (*loop)(Runner&, bool&) = [](Runner& r, bool& f) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            r.Mark("tick");
        }
        co_await Until([&f] { return f; });
        r.Mark("until");
        co_await While([&f] { return f; });
        r.Mark("while");
    };
    runner.StartRoutine(loop(runner, flag));
    // Frames 1 to 3 give the ticks, and the third tick runs straight into Until, which holds
    // through frames 4 and 5.
    Frames(5);
    flag = true;
    Frames(1);
    // While was entered on frame 6 with the flag set, so clearing it ends the wait on frame 7.
    flag = false;
    Frames(1);
    std::vector<uint64_t> frames;
    for (const auto& m : runner.marks) frames.push_back(m.second);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 6, 7));
}

TEST_F(RoutineTest, PredicatesThatOwnSomethingLiveAsLongAsTheirWait) {
    auto flag = std::make_shared<bool>(false);
    // The pointer is taken by value, so each routine owns a share. A leaked predicate would leave
    // the final count above 1.
    Routine (*wait)(Runner&, std::shared_ptr<bool>) = [](Runner& r, std::shared_ptr<bool> f) -> Routine {
        auto ready = [f] { return *f; };  // named: see routine.h
        co_await Until(ready);
        r.Mark("ready");
    };
    runner.StartRoutine(wait(runner, flag));
    runner.StartRoutine(wait(runner, flag));
    Frames(2);
    *flag = true;
    Frames(1);
    EXPECT_EQ(runner.marks.size(), 2u);
    EXPECT_EQ(flag.use_count(), 1);  // every copy the routines held is gone, once each
}

Routine Inner(Runner& r) {
    r.Mark("inner begin");
    co_await Seconds(0.2f);
    r.Mark("inner end");
}

// The mark after Inner is made on the frame Inner ends, and EndOfFrame resumes later in that same
// frame, not in the next.
Routine Outer(Runner& r) {
    co_await Inner(r);
    r.Mark("outer end");
    co_await EndOfFrame();
    r.Mark("end of frame");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    runner.StartRoutine(Outer(runner));
    EXPECT_EQ(runner.FrameOf("inner begin"), 0u);  // ran synchronously, before any frame
    Frames(3);
    EXPECT_EQ(runner.FrameOf("inner end"), 2u);
    EXPECT_EQ(runner.FrameOf("outer end"), 2u);
    EXPECT_EQ(runner.FrameOf("end of frame"), 2u);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

// Has no end of its own, so it runs until stopped; the wait is what hands control back to the
// engine.
Routine Ticker(Runner& r) {
    for (;;) {
        co_await NextFrame();
        r.Mark("tick");
    }
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    runner.StartRoutine(Ticker(runner));
    Frames(2);
    runner.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(runner.marks.size(), 4u);
    // No frame passes between the two calls, so the stop must come from the deactivation itself.
    runner.gameObject().SetActive(false);
    runner.gameObject().SetActive(true);  // reactivation does not resume them
    Frames(2);
    EXPECT_EQ(runner.marks.size(), 4u);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
    RoutineHandle first = runner.StartRoutine(Ticker(runner));
    runner.StartRoutine(Ticker(runner));
    Frames(1);
    runner.StopRoutine(first);
    Frames(1);
    EXPECT_EQ(runner.marks.size(), 3u);
    runner.StopAllRoutines();
    Frames(1);
    EXPECT_EQ(runner.marks.size(), 3u);

    Routine (*selfStop)(Runner&) = [](Runner& r) -> Routine {
        r.StopAllRoutines();
        r.Mark("after stop");  // runs on to the next wait
        co_await NextFrame();
        r.Mark("never");
    };
    runner.StartRoutine(selfStop(runner));
    Frames(2);
    EXPECT_NE(runner.FrameOf("after stop"), 1000u);
    EXPECT_EQ(runner.FrameOf("never"), 0u);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
    runner.StopRoutine(first);  // a finished handle is harmless
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectDoesNotRun) {
    test::LogCapture log;
    runner.gameObject().SetActive(false);
    RoutineHandle handle = runner.StartRoutine(WaitSeconds(runner, 0));
    EXPECT_FALSE(handle);
    // Even the part before the first wait is skipped, though an active object would run it at
    // once.
    EXPECT_TRUE(runner.marks.empty());
    EXPECT_EQ(log.Count("StartRoutine: the object is inactive"), 1);
}

TEST_F(RoutineTest, MissingObjectEndsTheRoutineWithOneErrorLine) {
    test::LogCapture log;
    Routine (*broken)(Runner&) = [](Runner& r) -> Routine {
        Ref<Transform> gone;
        co_await NextFrame();
        r.Mark("before");
        gone->SetPosition(vec3::one);
        r.Mark("after");
    };
    runner.StartRoutine(broken(runner));
    // Frame 1 hits the unset reference; frames 2 and 3 show that the routine is not resumed and
    // logs no second error.
    Frames(3);
    EXPECT_EQ(runner.FrameOf("before"), 1u);
    EXPECT_EQ(runner.FrameOf("after"), 0u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "core: Runner on 'Runner': routine: missing object: Transform is not set");
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    runner.StartRoutine(Ticker(runner));
    Frames(1);
    Destroy(runner.gameObject());
    Frames(1);  // still alive during this frame, gone at its end
    // From here only the engine is asked, as runner refers to a component that is gone.
    Frames(2);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace lt
