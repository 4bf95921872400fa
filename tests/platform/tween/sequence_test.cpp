// Sequences: placement of appended, joined and inserted tweens, intervals, callbacks, loops.

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "support/log_capture.h"
#include "support/recorder.h"

namespace lt {
namespace {

// Builds sequences from small linear tweens, steps them and compares the values and the frames at
// which callbacks fire with the planned timeline. A sequence drives its children, so their start
// values, loops, easing and end all follow from its own clock. Most tests use Probe, a float with
// a tween that writes it. With a step of 1/8 s, a time on the timeline is its frame number divided
// by 8, without rounding.
constexpr float kStep = 0.125f;

// The tween holds the address of its Probe, so a Probe must stay in place and outlive the steps
// that drive the tween. The linear ease leaves the easing of the sequence as the sole curve.
struct Probe {
    float value = 0;
    Tween Make(float to, float duration) {
        return Tween::Value([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
};

// Join uses the start of the last appended item, even when that is an interval, so c begins at
// 0.5. Insert doesn't move the end, so the callback lands at 1.125, after d.
TEST(SequenceTest, AppendJoinInsertAndIntervalPlaceTweensAtTheirTimes) {
    Engine engine;
    test::Trace trace;
    int frame = 0;
    auto mark = [&](const char* name) {
        // The name is copied but the frame is held by reference, so the mark shows the frame in
        // which the callback runs, not the one in which it was made.
        return [&trace, &frame, name] { trace.push_back(name + std::string("@") + std::to_string(frame)); };
    };
    Probe a, b, c, d, e;
    Sequence s = Sequence::Create();
    s.Append(a.Make(1, 0.5f).OnStart(mark("a")).OnComplete(mark("a.end")))    // 0 .. 0.5
        .Join(b.Make(1, 0.25f).OnStart(mark("b")).OnComplete(mark("b.end")))  // 0 .. 0.25
        .AppendInterval(0.25f)                                                // 0.5 .. 0.75
        .Join(c.Make(1, 0.25f).OnStart(mark("c")))                            // 0.5 .. 0.75
        .Append(d.Make(1, 0.25f).SetDelay(0.125f).OnStart(mark("d")))         // 0.875 .. 1.125
        .Insert(0.25f, e.Make(1, 0.125f).OnStart(mark("e")))                  // 0.25 .. 0.375
        .AppendCallback(mark("callback"));                                    // 1.125
    s.OnComplete(mark("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.125f);
    for (frame = 1; frame <= 12; ++frame) engine.Step(kStep);
    // A frame that lands exactly on a start time already starts the child: e at 0.25 s is frame 2
    // and d at 0.875 s is frame 7. Those that start at 0 report in frame 1, the first to run.
    // Within a frame the earlier child ends before the next starts, as a.end and c do in frame 4.
    EXPECT_EQ(trace, (test::Trace{"a@1", "b@1", "b.end@2", "e@2", "a.end@4", "c@4", "d@7", "callback@9", "done@9"}));
    for (Probe* p : {&a, &b, &c, &d, &e}) EXPECT_EQ(p->value, 1.0f);
}

// The second move is relative and must take its start, 1, after the first has ended, which leads
// to 2. Read at creation, the start would be 0 and the move would end at 1.
TEST(SequenceTest, ChildStartValuesAreReadWhenTheSequenceReachesThem) {
    Engine engine;
    Transform& t = GameObject::Create("T").transform();
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(t, 1, 0.25f).SetRelative().SetEase(Ease::Linear));
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        engine.Step(kStep);
        xs.push_back(t.localPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 1, 1.5f, 2}));
}

// As with a single tween, Restart shows 0 at the inner loop border, so the child has to be rewound
// there.
TEST(SequenceTest, LoopsAndEaseApplyToTheWhole) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    } cases[] = {
        {LoopType::Restart, {0.5f, 0, 0.5f, 1, 1}},
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        Engine engine;
        Probe p;
        int completions = 0, steps = 0;
        Sequence s = Sequence::Create();
        s.Append(p.Make(1, 0.25f));
        s.SetLoops(2, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        std::vector<float> values;
        for (int i = 0; i < 5; ++i) {
            engine.Step(kStep);
            values.push_back(p.value);
        }
        EXPECT_EQ(values, c.values) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completions, 1);
    }
    Engine engine;
    Probe p;
    Sequence s = Sequence::Create();
    s.Append(p.Make(1, 1));
    s.SetEase(Ease::InQuad);
    engine.Step(0.25f);
    engine.Step(0.25f);
    // At half time InQuad gives 0.5² = 0.25 as the position in the sequence, and the linear child
    // passes that on as its value.
    EXPECT_FLOAT_EQ(p.value, 0.25f);
}

TEST(SequenceTest, DelayComesAgainInEveryLoopAndNestedSequencesPlayInside) {
    Engine engine;
    test::Trace trace;
    int frame = 0;
    Probe a, b;
    Sequence inner = Sequence::Create();
    inner.Append(b.Make(1, 0.125f)).AppendCallback([&] { trace.push_back("inner@" + std::to_string(frame)); });
    Sequence s = Sequence::Create();
    s.Append(a.Make(1, 0.125f)).Append(inner);
    s.SetDelay(0.25f).SetLoops(2).OnStepComplete([&] { trace.push_back("loop@" + std::to_string(frame)); });
    EXPECT_FLOAT_EQ(s.Duration(false), 0.25f);  // the delay joins each loop once the sequence starts
    // One loop takes four frames, so two loops end in frame 8. The ninth frame would show a third
    // loop.
    for (frame = 1; frame <= 9; ++frame) engine.Step(kStep);
    // Each loop: 0.25 s of delay, a (0.125 s), then the inner sequence (0.125 s).
    EXPECT_EQ(trace, (test::Trace{"inner@4", "loop@4", "inner@8", "loop@8"}));
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

// The child stands at 0.125 / 0.5 = 0.25 when its sequence is killed. It must neither run on alone
// nor report completion, and it no longer counts as active.
TEST(SequenceTest, KillingTheSequenceStopsItsChildrenQuietly) {
    Engine engine;
    Probe a;
    int childCompletions = 0;
    Sequence s = Sequence::Create();
    s.Append(a.Make(1, 0.5f).OnComplete([&] { ++childCompletions; }));
    engine.Step(kStep);
    s.Kill();
    for (int i = 0; i < 8; ++i) engine.Step(kStep);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_EQ(childCompletions, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(SequenceTest, NestedTweensAreDrivenOnlyByTheirSequence) {
    Engine engine;
    test::LogCapture log;
    Probe a;
    Tween child = a.Make(1, 0.5f);
    Sequence s = Sequence::Create();
    s.Append(child);
    child.Kill();  // ignored: the sequence drives it
    child.SetDelay(1);
    EXPECT_TRUE(log.Contains("tween: SetDelay: ignored on a tween that is inside a sequence"));
    Sequence other = Sequence::Create();
    other.Append(child);
    EXPECT_TRUE(log.Contains("tween: Sequence: the tween to add is already playing or in a sequence"));
    // Four steps are exactly the 0.5 s of the child. A delay of 1 s or a kill that took effect
    // would have kept the value from reaching 1.
    for (int i = 0; i < 4; ++i) engine.Step(kStep);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_FALSE(child.IsActive());  // gone with its sequence
}

// The first step gets both children going before one target is destroyed. Its loss must not stop
// the joined Probe tween, and the sequence still completes once, within the five steps.
TEST(SequenceTest, ChildWithADestroyedTargetDropsOutAndTheRestGoesOn) {
    Engine engine;
    GameObject& gone = GameObject::Create("Gone");
    Probe p;
    int completions = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::Move(gone.transform(), {1, 0, 0}, 0.5f)).Join(p.Make(1, 0.5f));
    s.OnComplete([&] { ++completions; });
    engine.Step(kStep);
    Engine::Current().DestroyImmediate(gone);
    for (int i = 0; i < 4; ++i) engine.Step(kStep);
    EXPECT_EQ(p.value, 1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace lt
