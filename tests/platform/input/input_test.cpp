/*
 * Checks pointer and touch input by stepping an engine in fixed frames and asking lt::Input after
 * each step. Most tests install a scripted source whose events carry times in simulated seconds;
 * an event takes effect in the first frame whose end time has reached it. One test feeds the live
 * source directly instead. The engine is made first in each test, then the source is set, then the
 * frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "support/log_capture.h"

namespace {

// Frame n ends at n * 0.02 s, which is how the script times in the tests map to frames: 0.03 falls
// in frame 2 and 0.05 in frame 3.
constexpr float kFrame = 0.02f;

// The reference is taken before ownership moves to the input system. It stays valid because the
// script itself is not moved, but only as long as the system keeps this source.
lt::ScriptedInputSource& UseScript() {
    auto script = std::make_unique<lt::ScriptedInputSource>();
    auto& ref = *script;
    lt::Input::System().SetSource(std::move(script));
    return ref;
}

/// One letter per frame: D down, U up, B both, H held, . nothing.
std::string PointerTrace(lt::Engine& engine, int frames) {
    std::string trace;
    for (int i = 0; i < frames; ++i) {
        engine.Step(kFrame);
        const bool down = lt::Input::GetPointerDown(), up = lt::Input::GetPointerUp();
        // Both edges are tested first, since a short tap can go down and up in one frame and would
        // otherwise show as D. H is left for frames in which the pointer is down with no change.
        trace += down && up ? 'B' : down ? 'D' : up ? 'U' : lt::Input::GetPointer() ? 'H' : '.';
    }
    return trace;
}

TEST(Input, ScriptedTapPlaysInSimulatedTime) {
    lt::Engine engine;
    auto& script = UseScript();
    script.Tap(0.05, {10, 20}, 0.06);  // down in frame 3 (t = 0.06), up in frame 6 (t = 0.12)
    // 0.165 and 0.166 both lie between the ends of frame 8 (0.16) and frame 9 (0.18), which gives
    // the single B.
    script.Tap(0.165, {30, 40}, 0.001);  // down and up within frame 9
    EXPECT_EQ(PointerTrace(engine, 10), "..DHHU..B.");
    // The position outlives the tap: nothing is down in frame 10, yet the last point is still
    // reported.
    EXPECT_EQ(lt::Input::pointerPosition(), lt::Vector2(30, 40));
}

TEST(Input, TouchesFollowFingersAndEndedOnesLastOneFrame) {
    lt::Engine engine;
    auto& script = UseScript();
    script.Down(0.01, {100, 100}, 1);
    // Same time as finger 1 but scripted after it, so finger 1 is the primary pointer and touch 0,
    // and this one is touch 1.
    script.Down(0.01, {500, 500}, 2);
    script.Move(0.03, {110, 90}, 1);
    script.Up(0.05, {510, 500}, 2);
    engine.Step(kFrame);
    ASSERT_EQ(lt::Input::touchCount(), 2);
    EXPECT_EQ(lt::Input::GetTouch(0).phase, lt::TouchPhase::Began);
    engine.Step(kFrame);
    EXPECT_EQ(lt::Input::GetTouch(0).phase, lt::TouchPhase::Moved);
    EXPECT_EQ(lt::Input::GetTouch(0).deltaPosition, lt::Vector2(10, -10));
    EXPECT_EQ(lt::Input::GetTouch(1).phase, lt::TouchPhase::Stationary);
    engine.Step(kFrame);
    // Finger 2 went up in this frame but is still listed, so that its Ended phase can be seen; the
    // next frame drops it and the count falls to 1.
    ASSERT_EQ(lt::Input::touchCount(), 2);
    EXPECT_EQ(lt::Input::GetTouch(1).phase, lt::TouchPhase::Ended);
    EXPECT_FALSE(lt::Input::GetPointerUp());  // finger 2 is not the primary pointer
    engine.Step(kFrame);
    EXPECT_EQ(lt::Input::touchCount(), 1);
    EXPECT_EQ(lt::Input::pointerPosition(), lt::Vector2(110, 90));
}

TEST(Input, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    lt::Engine engine;
    // Frame by frame: finger 1 goes down in frame 1 while finger 2 is ignored, finger 1 goes up in
    // frame 2, and finger 3 goes down in frame 3.
    lt::Input::SetMultiTouchEnabled(false);
    auto& script = UseScript();
    script.Down(0.01, {100, 100}, 1);
    script.Down(0.01, {500, 500}, 2);
    script.Up(0.03, {100, 100}, 1);
    script.Down(0.05, {300, 300}, 3);
    engine.Step(kFrame);
    EXPECT_EQ(lt::Input::touchCount(), 1);
    EXPECT_EQ(lt::Input::System().frameEvents().size(), 1u);  // listeners do not see finger 2 either
    engine.Step(kFrame);
    EXPECT_TRUE(lt::Input::GetPointerUp());
    engine.Step(kFrame);
    // Finger 2 is still down, but it was ignored: finger 3 is the new primary pointer.
    EXPECT_TRUE(lt::Input::GetPointerDown());
    EXPECT_EQ(lt::Input::pointerPosition(), lt::Vector2(300, 300));
}

TEST(Input, LiveEventsAreReadOnceAtTheNextFrame) {
    lt::Engine engine;
    lt::Input::System().live()->FeedPointerDown(0, {5, 6});
    engine.Step(kFrame);
    EXPECT_TRUE(lt::Input::GetPointerDown());
    EXPECT_TRUE(lt::Input::GetPointerDown());  // a second query in the same frame reads the same
    engine.Step(kFrame);
    EXPECT_FALSE(lt::Input::GetPointerDown());
    // Only the down edge lasts a single frame; the pointer stays held because no up event was fed.
    EXPECT_TRUE(lt::Input::GetPointer());
}

TEST(Input, FrameListenersGetEveryFrameOnceEvenWhenNothingAsks) {
    lt::Engine engine;
    auto& script = UseScript();
    script.Tap(0.01, {1, 1});
    int frames = 0;
    size_t events = 0;
    lt::Input::System().AddFrameListener([&](const std::vector<lt::PointerEvent>& e) {
        ++frames;
        events += e.size();
    });
    for (int i = 0; i < 5; ++i) engine.Step(kFrame);
    // The one tap gives two events, down and up, yet the listener ran in all five frames, so it
    // must expect empty lists.
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(events, 2u);
}

TEST(Input, GetTouchOutOfRangeLogsAndGivesAnEmptyTouch) {
    lt::Engine engine;
    lt::test::LogCapture log;
    engine.Step(kFrame);
    // No touches exist, so index 3 is out of range: the call logs the index and the count and
    // returns a touch with finger id 0 instead of throwing.
    const lt::Touch touch = lt::Input::GetTouch(3);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_TRUE(log.Contains("input: GetTouch(3): there are 0 touches this frame"));
}

}  // namespace
