// Kill, complete, and tweens whose target or owner goes away.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "support/log_capture.h"
#include "support/recorder.h"

namespace lt {
namespace {

// These tests end tweens in different ways and check which callbacks still run and what value is
// left. Kill runs OnKill alone, while Complete and Kill(true) set the end value and then run
// OnComplete and OnKill. A destroyed target or owner ends the tween with neither callback, and a
// failing getter or setter ends it without OnComplete. Tweens advance only inside engine.Step, so
// what a test does between steps falls between two tween passes, while callbacks act in the middle
// of one.
constexpr float kStep = 0.125f;

TEST(TweenKillTest, KillFreezesFiresKillAndNeverCompletes) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    test::Trace trace;
    Tween tween = Tween::LocalMoveX(t, 1.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { trace.push_back("complete"); })
                      .OnKill([&] { trace.push_back("kill"); });
    engine.Step(kStep);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    // Five more steps make 0.625 s, well past the 0.375 s the tween had left, so a tween that was
    // still alive would have moved and completed.
    for (int i = 0; i < 5; ++i) engine.Step(kStep);
    // One step of 0.125 s out of 0.5 s, linear, from 0 to 1 gives 0.25.
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.25f);
    EXPECT_EQ(trace, test::Trace{"kill"});
}

// No step is taken here, so the tween is still in its one-second delay when it is completed.
// Completing must therefore read the start value itself: x is 2, the relative move adds 1, and the
// result is 3. OnStart is skipped even so.
TEST(TweenKillTest, CompleteJumpsToTheEndWithoutStarting) {
    struct Case {
        bool viaKill;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        Engine engine;
        Transform& t = GameObject::Create("T").transform();
        t.SetLocalPosition({2, 0, 0});
        test::Trace trace;
        Tween tween = Tween::LocalMoveX(t, 1.0f, 0.5f)
                          .SetRelative()
                          .SetDelay(1)
                          .OnStart([&] { trace.push_back("start"); })
                          .OnComplete([&] { trace.push_back("complete"); })
                          .OnKill([&] { trace.push_back("kill"); });
        c.viaKill ? tween.Kill(true) : tween.Complete();
        EXPECT_EQ(t.localPosition().x, 3.0f);
        EXPECT_EQ(trace, (test::Trace{"complete", "kill"})) << c.viaKill;
        EXPECT_FALSE(tween.IsActive());
    }
}

// Each callback kills its own tween (and a second one); nothing more runs and nothing breaks.
TEST(TweenKillTest, KillFromInsideEachCallbackIsSafe) {
    const char* callbacks[] = {"start", "update", "step", "complete"};
    for (const char* killIn : callbacks) {
        Engine engine;
        test::Trace trace;
        float value = 0, other = 0;
        Tween second = Tween::Value([&] { return other; }, [&](float v) { other = v; }, 1.0f, 10.0f);
        // Declared empty and assigned later, because record captures it by reference and the
        // callbacks must reach the handle of their own tween.
        Tween tween;
        auto record = [&](const char* name) {
            trace.push_back(name);
            // Compared as strings, since comparing two char pointers would compare addresses.
            if (std::string(name) == killIn) {
                tween.Kill();
                second.Kill();
                tween.Kill();                                  // twice is harmless
                for (int i = 0; i < 300; ++i) Tween::Wait(1);  // the pool grows during the pass
            }
        };
        tween = Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
                    .SetLoops(2)
                    .OnStart([&] { record("start"); })
                    .OnUpdate([&] { record("update"); })
                    .OnStepComplete([&] { record("step"); })
                    .OnComplete([&] { record("complete"); })
                    .OnKill([&] { trace.push_back("kill"); });
        // Two loops of 0.25 s take four steps, so eight leave time for stray callbacks to show.
        // The Waits last 1 s and are made in the first step at the earliest, which leaves them at
        // most seven steps, or 0.875 s, so all 300 are still active at the end.
        for (int i = 0; i < 8; ++i) engine.Step(kStep);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), "kill") << killIn;
        // The entry just before "kill" must be the callback that killed the tween. For "step" the
        // trace is start, update, update, step, kill.
        EXPECT_EQ(std::string(trace[trace.size() - 2]), killIn);
        EXPECT_FALSE(second.IsActive());
        EXPECT_EQ(Tween::ActiveCount(), 300) << killIn;  // only the Waits made in the callback
    }
}

// Completing from OnUpdate happens in the first step, at 0.125 s of a 1 s tween. The second step
// would show a repeated completion if the tween were still in the pass.
TEST(TweenKillTest, CompleteFromInsideUpdateCompletesOnce) {
    Engine engine;
    float value = 0;
    int completions = 0;
    Tween tween;
    tween = Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                .OnUpdate([&] { tween.Complete(); })
                .OnComplete([&] { ++completions; });
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST(TweenKillTest, DestroyedTargetEndsTheTweenQuietly) {
    Engine engine;
    GameObject& object = GameObject::Create("T");
    test::Trace trace;
    Tween tween = Tween::Move(object.transform(), {5, 0, 0}, 1.0f)
                      .OnUpdate([&] { trace.push_back("update"); })
                      .OnComplete([&] { trace.push_back("complete"); })
                      .OnKill([&] { trace.push_back("kill"); });
    engine.Step(kStep);
    // Destroy takes effect at the end of the next frame, so the tween gets one more update. That
    // is why the trace holds two updates, and no "kill" after them.
    Destroy(object);
    engine.Step(kStep);  // gone at the end of this frame
    for (int i = 0; i < 10; ++i) engine.Step(kStep);
    EXPECT_EQ(trace, (test::Trace{"update", "update"}));
    EXPECT_FALSE(tween.IsActive());
    // The tween is released even though no callback announced its end.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// An owner gone mid-run or while the tween still waits out its delay: nothing of the tween runs
// after that, not even its getter (which may read the owner) or OnStart.
TEST(TweenKillTest, DestroyedOwnerEndsAValueTweenQuietly) {
    // Two steps make 0.25 s. Without a delay that is half of the 0.5 s tween, so 0.5 is left and
    // the getter has run once, before OnStart. With a delay of 0.5 s the tween has not begun, so
    // the trace is empty and the value is untouched.
    struct Case {
        const char* name;
        float delay;
        float valueLeft;
        test::Trace trace;
    } cases[] = {
        {"mid-run", 0, 0.5f, {"get", "start"}},
        {"during the delay", 0.5f, 0, {}},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject& owner = GameObject::Create("Owner");
        float value = 0;
        test::Trace trace;
        Tween::Value(
            [&] {
                trace.push_back("get");
                return value;
            },
            [&](float v) { value = v; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetDelay(c.delay)
            .SetOwner(owner)
            .OnStart([&] { trace.push_back("start"); })
            .OnComplete([&] { trace.push_back("complete"); })
            .OnKill([&] { trace.push_back("kill"); });
        engine.Step(kStep);
        engine.Step(kStep);
        // Takes effect at once, unlike Destroy, so the tween gets no further update.
        Engine::Current().DestroyImmediate(owner);
        for (int i = 0; i < 8; ++i) engine.Step(kStep);
        EXPECT_FLOAT_EQ(value, c.valueLeft) << c.name;
        EXPECT_EQ(trace, c.trace) << c.name;
        EXPECT_EQ(Tween::ActiveCount(), 0) << c.name;
    }
}

TEST(TweenKillTest, FailingSetterEndsTheTweenQuietly) {
    Engine engine;
    Ref<Transform> gone = &GameObject::Create("Gone").transform();
    // Destroyed before the tween is made, and the tween is given no owner, so the setter's own
    // error is the only sign that the object is gone.
    Engine::Current().DestroyImmediate(gone->gameObject());
    int completions = 0;
    // A setter that uses a destroyed object throws a missing-object error on its first use.
    Tween tween = Tween::Value([] { return 0.0f; },
                               [&](float v) {
                                   gone->SetLocalPosition({v, 0, 0});
                               },
                               1.0f, 0.5f)
                      .OnComplete([&] { ++completions; });
    // One second in all, twice the duration, so a completion would have been seen.
    for (int i = 0; i < 8; ++i) engine.Step(kStep);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenKillTest, KillAllOfATargetCountsAndSparesOthers) {
    Engine engine;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    Tween::Move(a.transform(), {1, 0, 0}, 1);
    Tween::Scale(a.transform(), 2.0f, 1);
    Tween keep = Tween::Move(b.transform(), {1, 0, 0}, 1);
    float value = 0;
    Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetOwner(a);
    // The three are the move and the scale on the transform of a, and the value tween tied to a by
    // SetOwner.
    EXPECT_EQ(Tween::KillAll(a), 3);  // a GameObject covers its transform's tweens too
    // Killed tweens are no longer counted, even before the next step.
    EXPECT_EQ(Tween::KillAll(a), 0);
    EXPECT_TRUE(keep.IsActive());
    engine.Step(kStep);
    EXPECT_EQ(a.transform().position(), Vector3(0));
    EXPECT_NE(b.transform().position(), Vector3(0));
}

// The scale is still in its 3 s delay and no step has run, yet both tweens reach their end values
// at once.
TEST(TweenKillTest, KillAllWithCompleteSetsEndValues) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    Tween::Move(t, {1, 2, 3}, 1);
    Tween::Scale(t, 4.0f, 1).SetDelay(3);
    EXPECT_EQ(Tween::KillAll(true), 2);
    EXPECT_EQ(t.position(), Vector3(1, 2, 3));
    EXPECT_EQ(t.localScale(), Vector3(4));
}

TEST(TweenKillTest, CallbackErrorIsLoggedAndTheTweenGoesOn) {
    Engine engine;
    test::LogCapture log;
    float value = 0;
    int completions = 0;
    Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
        .OnStart([] { throw std::runtime_error("no sound loaded"); })
        .OnComplete([&] { ++completions; });
    for (int i = 0; i < 3; ++i) engine.Step(kStep);
    // The line names the kind of tween and then the text of the exception. A throwing callback is
    // only logged, while a throwing getter or setter ends its tween.
    EXPECT_TRUE(log.Contains("tween: Value callback: no sound loaded"));
    EXPECT_EQ(completions, 1);
}

// A getter or setter that finds its target gone ends the tween quietly; any other failure ends
// it with a line that names the accessor and the error.
TEST(TweenKillTest, FailingAccessorsEndTheTweenAndOnlyAGoneTargetIsQuiet) {
    struct Case {
        const char* name;
        bool inGetter;
        bool targetGone;
        const char* line;  // empty: nothing logged
    };
    const Case cases[] = {
        {"getter, target gone", true, true, ""},
        {"setter, target gone", false, true, ""},
        {"getter, other fault", true, false, "tween: Value getter: bad state"},
        {"setter, other fault", false, false, "tween: Value setter: bad state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        test::LogCapture log;
        int completions = 0;
        // Shared by getter and setter, so each case throws from exactly one of them. The exception
        // type alone decides whether a line is logged.
        auto fail = [&c] {
            if (c.targetGone) throw MissingObjectError("gone");
            throw std::runtime_error("bad state");
        };
        Tween tween = Tween::Value([&] { if (c.inGetter) fail(); return 0.0f; },
                                   [&](float) { if (!c.inGetter) fail(); }, 1.0f, 0.25f)
                          .OnComplete([&] { ++completions; });
        for (int i = 0; i < 3; ++i) engine.Step(kStep);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completions, 0);
        // Tests the first character, so an empty string selects the check that nothing was logged.
        if (*c.line)
            EXPECT_TRUE(log.Contains(c.line)) << (log.Lines().empty() ? "no line" : log.Lines().back());
        else
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
}

TEST(TweenKillTest, EmptyHandleIsHarmless) {
    Engine engine;
    // A default handle refers to no tween, yet the chained setters, Kill and Complete must all
    // accept it.
    Tween none;
    none.SetEase(Ease::InBack).SetDelay(1).OnComplete([] {}).Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    // A punch of zero duration gives an inactive handle, unlike a zero-duration Scale, which still
    // runs on the next step.
    EXPECT_EQ(Tween::PunchPosition(GameObject::Create("T").transform(), {1, 0, 0}, 0).IsActive(), false);
}

}  // namespace
}  // namespace lt
