// When tweens start, advance and finish, frame by frame with fixed steps.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "support/recorder.h"

namespace lt {
namespace {

// These tests count frames to pin down when a tween starts, how far each step takes it and when
// its callbacks run. A tween made before a step advances in that step, while one made inside a
// frame waits for the next. Many tweens are linear with an end value equal to their duration, so
// the value reads directly as elapsed seconds. Frame counters live outside the loops because
// callbacks capture them by reference and note the frame they ran in.
constexpr float kStep = 0.125f;  // exact in binary, so frame counts are exact

TEST(TweenTimingTest, FinalValueExactAndCompletionOnceInTheFrameThatReachesTheEnd) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    t.SetPosition({0.1f, 0.2f, 0.3f});
    const Vector3 target{1.7f, -2.3f, 5.1f};
    // Keeps every completion, so a single comparison checks both the frame and that it happened
    // once.
    std::vector<int> completedInFrame;
    int frame = 0;
    // OutBack overshoots and the coordinates are not binary fractions, so the exact comparison
    // holds only if the end value is set as given and not left to rounding.
    Tween::Move(t, target, 0.5f).SetEase(Ease::OutBack).OnComplete([&] {
        EXPECT_EQ(t.position(), target);  // the final value is in place when completion runs
        completedInFrame.push_back(frame);
    });
    for (frame = 1; frame <= 8; ++frame) {
        engine.Step(kStep);
        // Half a second in steps of 0.125 s is four frames, so the target must not be reached in
        // the first three.
        if (frame < 4) {
            EXPECT_NE(t.position(), target) << frame;
        }
    }
    EXPECT_EQ(completedInFrame, std::vector<int>{4});
    EXPECT_EQ(t.position(), target);
}

// The frame in which a tween of `duration` completes under steps of `step`.
int CompletionFrame(float duration, float step) {
    // Each call has its own engine, so no tween or elapsed time carries over from one measurement
    // to the next.
    Engine engine;
    float value = 0;
    int frame = 0, completedIn = -1;
    Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, duration).OnComplete([&] {
        completedIn = frame;
    });
    // The limit of 1000 turns a tween that never completes into a result of -1 instead of an
    // endless loop. The longest case needs about 180 steps.
    for (frame = 1; frame <= 1000 && completedIn < 0; ++frame) engine.Step(step);
    return completedIn;
}

// Steps that are not binary fractions add up a little short of the duration: the tween still
// ends in the frame that reaches it, as it does with exact steps.
TEST(TweenTimingTest, StepsThatAreNotBinaryFractionsEndInTheFrameThatReachesTheEnd) {
    // An exact run of 1 s in steps of 0.125 s takes eight steps. Whatever it needs beyond that is
    // the baseline, and inexact steps may not add a frame to it.
    const int offset = CompletionFrame(1.0f, kStep) - 8;  // frames beyond duration / step
    struct Case {
        float duration, step;
        int frames;  // duration / step
    };
    for (const Case& c : {Case{1.0f, 0.02f, 50}, Case{0.3f, 0.02f, 15}, Case{2.5f, 0.02f, 125},
                          Case{1.0f, 1.0f / 60, 60}, Case{0.5f, 1.0f / 60, 30}, Case{3.0f, 1.0f / 60, 180}}) {
        EXPECT_EQ(CompletionFrame(c.duration, c.step), c.frames + offset)
            << c.duration << " s in steps of " << c.step;
    }
}

TEST(TweenTimingTest, CallbackOrderOverARun) {
    Engine engine;
    test::Trace trace;
    float value = 0;
    Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
        .SetLoops(2)
        .OnStart([&] { trace.push_back("start"); })
        .OnUpdate([&] { trace.push_back("update"); })
        .OnStepComplete([&] { trace.push_back("step"); })
        .OnComplete([&] { trace.push_back("complete"); })
        .OnKill([&] { trace.push_back("kill"); });
    // Each loop takes two steps, so the run ends in the fourth; the last two steps show that
    // nothing follows "kill".
    for (int i = 0; i < 6; ++i) engine.Step(kStep);
    // The loop's last update comes before its "step", and on the final loop "complete" and "kill"
    // follow in the same frame. "start" appears once, not once per loop.
    EXPECT_EQ(trace,
              (test::Trace{"start", "update", "update", "step", "update", "update", "step", "complete", "kill"}));
}

TEST(TweenTimingTest, ZeroDurationCompletesOnFirstUpdate) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    int completions = 0;
    Tween::Scale(t, 3.0f, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(t.localScale(), Vector3(1));  // nothing before the tween pass
    engine.Step(kStep);
    EXPECT_EQ(t.localScale(), Vector3(3));
    EXPECT_EQ(completions, 1);
    // Another pass, to show that the finished tween does not complete again.
    engine.Step(kStep);
    EXPECT_EQ(completions, 1);
}

TEST(TweenTimingTest, TimeScaleMovesScaledTweensOnlyAndIndependentOnesFollowRealTime) {
    // Four frames are 0.5 s of real time and the value equals the time the tween has seen. At
    // scale 2 a scaled tween reaches 1.0 while an independent one stays at 0.5; at scale 0 only
    // the independent one moves.
    struct Case {
        float scale;
        bool independent;
        float expected;  // after four frames of 0.125 s on a 2 s linear tween from 0 to 2
    } cases[] = {
        {0, false, 0},    {0, true, 0.5f}, {0.5f, false, 0.25f}, {0.5f, true, 0.5f},
        {1, false, 0.5f}, {1, true, 0.5f}, {2, false, 1.0f},     {2, true, 0.5f},
    };
    for (const Case& c : cases) {
        Engine engine;
        Time::SetTimeScale(c.scale);
        float value = 0;
        Tween::Value([&] { return value; }, [&](float v) { value = v; }, 2.0f, 2.0f)
            .SetEase(Ease::Linear)
            .SetIndependentUpdate(c.independent);
        for (int i = 0; i < 4; ++i) engine.Step(kStep);
        EXPECT_FLOAT_EQ(value, c.expected) << "scale " << c.scale << (c.independent ? " independent" : " scaled");
    }
}

TEST(TweenTimingTest, IndependentTweensAreNotCappedByTheMaximumDelta) {
    Engine engine;
    float scaled = 0, real = 0;
    Tween::Value([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::Value([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetIndependentUpdate();
    engine.Step(kStep);
    engine.Step(0.5f);  // longer than the maximum delta of 1/3 s
    // The scaled tween is given 0.125 + 0.3333, about 0.458 s, while the independent one gets the
    // full 0.625 s.
    EXPECT_FLOAT_EQ(scaled, kStep + 0.33333334f);
    EXPECT_FLOAT_EQ(real, kStep + 0.5f);
}

TEST(TweenTimingTest, StartValuesAreReadWhenTheDelayEnds) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    test::Trace trace;
    // The delay of 0.25 s lasts two steps, and the relative end value depends on where x is when
    // it runs out. Reading x at creation would give 1 and after the first step 5; the expected 11
    // comes from the 10 set last.
    Tween::LocalMoveX(t, 1.0f, 0.5f).SetRelative().SetDelay(0.25f).SetEase(Ease::Linear).OnStart([&] {
        trace.push_back("start");
    });
    t.SetLocalPosition({4, 0, 0});
    engine.Step(kStep);
    t.SetLocalPosition({10, 0, 0});  // still in the delay: this is the start
    engine.Step(kStep);
    EXPECT_EQ(trace, test::Trace{"start"});
    // The delay uses up the second step exactly, so OnStart has run but no time is left to move x.
    EXPECT_FLOAT_EQ(t.localPosition().x, 10);
    for (int i = 0; i < 4; ++i) engine.Step(kStep);
    EXPECT_EQ(t.localPosition().x, 11.0f);
}

TEST(TweenTimingTest, DelayLeftoverCarriesIntoTheTween) {
    Engine engine;
    float value = 0;
    Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.0625f);
    engine.Step(kStep);
    // The step of 0.125 s ends the delay with 0.0625 s to spare, and that remainder advances the
    // tween in the same frame.
    EXPECT_FLOAT_EQ(value, 0.0625f);
}

TEST(TweenTimingTest, TweenMadeInsideACallbackStartsOnTheNextUpdate) {
    Engine engine;
    float first = 0, second = 0;
    int frame = 0, secondStartedInFrame = 0;
    Tween::Value([&] { return first; }, [&](float v) { first = v; }, 1.0f, 0.25f).OnComplete([&] {
        Tween::Value([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.25f)
            .SetEase(Ease::Linear)
            .OnStart([&] { secondStartedInFrame = frame; });
    });
    // The first tween ends in frame 2 and creates the second there. Frame 3 then gives the second
    // 0.125 of its 0.25 s, hence 0.5.
    for (frame = 1; frame <= 3; ++frame) {
        engine.Step(kStep);
        if (frame == 2) {
            EXPECT_EQ(second, 0.0f);  // made in this frame's pass, not yet advanced
        }
    }
    EXPECT_EQ(secondStartedInFrame, 3);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

// Where in a frame a tween is made, and what is made there.
enum class MadeIn { Update, TimedWait, TweenCallback, LateUpdate };
enum class Made { Tween, Sequence, Delay };

// The names are indexed by enum value, so both lists must keep the same order. "Update" and
// "LateUpdate" are also compared with the call names the recorder reports, so changing them would
// stop those cases from making their tween.
const char* Name(MadeIn where) {
    constexpr const char* kNames[] = {"Update", "a routine's timed wait", "a tween callback", "LateUpdate"};
    return kNames[static_cast<int>(where)];
}
// Indexed by enum value as well, but used only in the trace text.
const char* Name(Made made) {
    constexpr const char* kNames[] = {"tween", "sequence", "delayed tween"};
    return kNames[static_cast<int>(made)];
}

// Parameters are taken by value so that the coroutine keeps its own copies; the caller's
// temporaries are gone by the time the wait ends.
Routine AfterSeconds(float seconds, std::function<void()> then) {
    co_await Seconds(seconds);
    then();
}

TEST(TweenTimingTest, MadeAnywhereInAFrameItHasElapsedNothingByItsEndAndAdvancesFromTheNextFrame) {
    // Two step sizes, four places and three kinds make 24 combinations, each with a fresh engine
    // so that its first step is frame 1.
    for (const float dt : {1.0f / 16, 1.0f / 60})
        for (const MadeIn where : {MadeIn::Update, MadeIn::TimedWait, MadeIn::TweenCallback, MadeIn::LateUpdate})
            for (const Made made : {Made::Tween, Made::Sequence, Made::Delay}) {
                SCOPED_TRACE(std::string(Name(made)) + " made in " + Name(where) + " at dt " + std::to_string(dt));
                Engine engine;
                float value = 0;
                Tween tween;
                uint64_t madeInFrame = 0, startedInFrame = 0;
                auto make = [&] {
                    madeInFrame = Time::frameCount();
                    Tween value01 = Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                                        .SetEase(Ease::Linear)
                                        .OnStart([&] { startedInFrame = Time::frameCount(); });
                    // For a sequence the handle is the sequence's own, so Elapsed is checked on
                    // the outer tween while value and OnStart come from the one inside it.
                    if (made == Made::Sequence) tween = Sequence::Create().Append(value01);
                    else tween = made == Made::Delay ? value01.SetDelay(dt) : value01;
                };
                test::Recorder& maker = GameObject::Create("Maker").AddComponent<test::Recorder>();
                maker.hook = [&](test::Recorder&, const std::string& call) {
                    // Serves the Update and LateUpdate cases. The frame check keeps later frames
                    // from making further tweens.
                    if (Time::frameCount() == 1 && call == Name(where)) make();
                };
                // The wait equals one step and begins before the first, so it ends within frame 1.
                if (where == MadeIn::TimedWait) maker.StartRoutine(AfterSeconds(dt, make));
                // A tween of zero duration completes in the first tween pass, so make runs while
                // that pass is under way.
                if (where == MadeIn::TweenCallback) Tween::Value([] { return 0.0f; }, [](float) {}, 1.0f, 0).OnComplete(make);

                engine.Step(dt);
                // The frame checks below count from this one, so they mean nothing if the tween
                // was made in another frame.
                ASSERT_EQ(madeInFrame, 1u);
                EXPECT_EQ(tween.Elapsed(), 0.0f);
                EXPECT_EQ(value, 0.0f);
                engine.Step(dt);
                // Holds for the delayed tween too: its delay of one step runs out in frame 2,
                // where it starts with nothing left over.
                EXPECT_EQ(startedInFrame, 2u);
                // A delay of one frame is used up by the first frame that advances it.
                const float advanced = made == Made::Delay ? 0.0f : dt;
                EXPECT_NEAR(tween.Elapsed(), advanced, 1e-6f);
                EXPECT_NEAR(value, advanced, 1e-6f);
                engine.Step(dt);
                EXPECT_NEAR(tween.Elapsed(), advanced + dt, 1e-6f);
            }
}

TEST(TweenTimingTest, DefaultEaseIsOutQuadUntilChanged) {
    Engine engine;
    float a = 0, b = 0;
    Tween::Value([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    // Changes only tweens made afterwards; the first keeps the ease it was created with.
    Tween::SetDefaultEase(Ease::Linear);
    Tween::Value([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    // A quarter second stays below the maximum delta of 1/3 s, so the step is not shortened.
    // Out-quad gives 1 - 0.75 * 0.75 = 0.4375 there, well apart from the linear 0.25.
    engine.Step(0.5f * 0.5f);
    EXPECT_FLOAT_EQ(a, EvaluateEase(Ease::OutQuad, 0.25f));
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST(TweenTimingTest, PauseHoldsAndPlayGoesOn) {
    Engine engine;
    float value = 0;
    Tween tween = Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Step(0.25f);
    tween.Pause();
    // This step is lost to the paused tween: after 0.75 s of frames it has elapsed only 0.5 s.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST(TweenTimingTest, WithoutAutoKillACompletedTweenStaysUntilKilled) {
    Engine engine;
    test::Trace trace;
    float value = 0;
    Tween tween = Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
                      .SetAutoKill(false)
                      .OnComplete([&] { trace.push_back("complete"); })
                      .OnKill([&] { trace.push_back("kill"); });
    // Twice the duration, so the tween has been complete for two frames and would be gone by now
    // with auto-kill on.
    for (int i = 0; i < 4; ++i) engine.Step(kStep);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 1);
    tween.Complete();  // already complete: nothing again
    // With auto-kill off, OnKill waits for this call instead of following completion.
    tween.Kill();
    EXPECT_EQ(trace, (test::Trace{"complete", "kill"}));
}

TEST(TweenTimingTest, CustomCurveShapesProgress) {
    Engine engine;
    float value = 0;
    Tween::Value([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    engine.Step(0.5f * 0.5f);
    // The curve receives progress 0.25 and returns 0.015625, which scales the range of 10 to
    // 0.15625.
    EXPECT_FLOAT_EQ(value, 10 * 0.25f * 0.25f * 0.25f);
}

}  // namespace
}  // namespace lt
