// Loops: counts, restart, back-and-forth, incremental, for ever.

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "support/log_capture.h"

namespace lt {
namespace {

// Runs one looping tween through a fixed number of frames and records the value after each, with
// counts of finished loops and completions. Loop builds the tween in its own Engine and returns
// the record for the tests to compare. Two frames make one loop, so a trace can be read in pairs.
// The last tests make their own tween because they act on it midway.
struct LoopRun {
    std::vector<float> values;  // after each frame
    int steps = 0, completions = 0;
};

// A linear 0 -> 1 value tween of 0.5 s per loop, stepped by 0.25 s.
LoopRun Loop(int loops, LoopType type, int frames) {
    Engine engine;
    LoopRun run;
    float value = 0;
    Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(loops, type)
        .OnStepComplete([&] { ++run.steps; })
        .OnComplete([&] { ++run.completions; });
    for (int i = 0; i < frames; ++i) {
        engine.Step(0.25f);
        run.values.push_back(value);
    }
    return run;
}

// The two extra frames check that the end value holds. Odd counts finish on a way up, even ones on
// a way back.
TEST(TweenLoopTest, BackAndForthEndsWhereTheLoopCountSays) {
    for (int loops = 1; loops <= 4; ++loops) {
        LoopRun run = Loop(loops, LoopType::Yoyo, loops * 2 + 2);
        EXPECT_EQ(run.values.back(), loops % 2 == 1 ? 1.0f : 0.0f) << loops;
        EXPECT_EQ(run.steps, loops);
        EXPECT_EQ(run.completions, 1);
    }
    EXPECT_EQ(Loop(3, LoopType::Yoyo, 6).values, (std::vector<float>{0.5f, 1, 0.5f, 0, 0.5f, 1}));
}

// On an inner loop border Restart already shows the start of the next loop, so the second value is
// 0, not 1; just the last loop rests on 1. Incremental starts each loop where the one before
// ended.
TEST(TweenLoopTest, RestartAndIncrementalTraces) {
    EXPECT_EQ(Loop(2, LoopType::Restart, 5).values, (std::vector<float>{0.5f, 0, 0.5f, 1, 1}));
    EXPECT_EQ(Loop(3, LoopType::Incremental, 6).values, (std::vector<float>{0.5f, 1, 1.5f, 2, 2.5f, 3}));
}

// 40 frames of 0.25 s are 10 s, which is 20 loops of 0.5 s.
TEST(TweenLoopTest, InfiniteLoopsNeverComplete) {
    for (int loops : {-1, -5}) {  // below -1 counts as -1
        LoopRun run = Loop(loops, LoopType::Restart, 40);
        EXPECT_EQ(run.completions, 0);
        EXPECT_EQ(run.steps, 20);
    }
}

TEST(TweenLoopTest, ZeroLoopsMeansOne) {
    LoopRun run = Loop(0, LoopType::Restart, 4);
    EXPECT_EQ(run.completions, 1);
    EXPECT_EQ(run.steps, 1);
}

TEST(TweenLoopTest, CompleteDoesNothingForInfiniteLoops) {
    Engine engine;
    float value = 0;
    int completions = 0;
    Tween tween =
        Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetLoops(-1).OnComplete([&] {
            ++completions;
        });
    engine.Step(0.25f);
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    tween.Kill(true);  // for infinite loops: only kills
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    // The handle is dead after the kill, and its duration reads 0.
    EXPECT_EQ(tween.Duration(), 0);
}

// Two steps make the original 0.5 s. Had the loops or the delay been taken, the tween couldn't
// have completed by then.
TEST(TweenLoopTest, LoopOptionsAreIgnoredOnceStarted) {
    Engine engine;
    test::LogCapture log;
    float value = 0;
    int completions = 0;
    Tween tween =
        Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).OnComplete([&] { ++completions; });
    engine.Step(0.25f);
    tween.SetLoops(3).SetDelay(2);
    engine.Step(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("tween: SetLoops: ignored on a tween that has started"));
}

}  // namespace
}  // namespace lt
