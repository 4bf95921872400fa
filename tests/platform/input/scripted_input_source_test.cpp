/*
 * Checks when scripted pointer events come out of the script. Each test queues gestures with
 * times, then polls at chosen moments and looks at what that poll handed over. The clock is just
 * the number passed to Poll, so the tests run without waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/scripted_input_source.h"

namespace {

using lt::PointerEvent;
using lt::PointerPhase;

// Starts from an empty list on every call, so the sizes checked below count one poll's events and
// not a running total.
std::vector<PointerEvent> PollAt(lt::ScriptedInputSource& script, double now) {
    std::vector<PointerEvent> out;
    script.Poll(now, out);
    return out;
}

TEST(ScriptedInputSource, ReportsEachEventOnceWhenItsTimeIsReached) {
    lt::ScriptedInputSource script;
    script.Drag(1.0, {0, 0}, {100, 0}, 0.5, 5);
    EXPECT_TRUE(PollAt(script, 0.99).empty());
    auto first = PollAt(script, 1.0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, PointerPhase::Down);
    auto middle = PollAt(script, 1.25);  // moves at 1.1 and 1.2
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_FLOAT_EQ(middle[1].position.x, 40.0f);
    auto rest = PollAt(script, 10);
    // The five moves fall at 1.1, 1.2, 1.3, 1.4 and 1.5, and two were taken by the poll at 1.25.
    ASSERT_EQ(rest.size(), 4u);  // three moves and the up, which comes last though it shares the time
    EXPECT_EQ(rest.back().phase, PointerPhase::Up);
    EXPECT_FLOAT_EQ(rest.back().position.x, 100.0f);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(PollAt(script, 20).empty());
}

TEST(ScriptedInputSource, EventsAddedInThePastComeOutAtTheNextPollInTimeOrder) {
    lt::ScriptedInputSource script;
    script.Tap(5.0, {1, 1});
    EXPECT_TRUE(PollAt(script, 2.0).empty());
    script.Down(1.0, {2, 2}, 7);  // already past when added
    script.Up(1.5, {2, 2}, 7);
    auto out = PollAt(script, 2.0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].pointerId, 7);
    EXPECT_EQ(out[0].phase, PointerPhase::Down);
    EXPECT_EQ(out[1].phase, PointerPhase::Up);
    // The tap at 5.0 is still waiting.
    EXPECT_FALSE(script.Done());
    EXPECT_DOUBLE_EQ(script.Now(), 2.0);
}

}  // namespace
