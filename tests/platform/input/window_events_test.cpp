// What a window event filter keeps never reaches the pointers, but the window still closes.
// SDL's event queue runs without video, so no window is needed.

#include <gtest/gtest.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "platform/input/window_events.h"

namespace lt {
namespace {

class KeepEverything final : public WindowEventFilter {
public:
    bool Consume(const void*) override {
        ++seen;
        return true;
    }
    int seen = 0;
};

class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void PushClickAndQuit() {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_QUIT}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            SDL_PushEvent(&event);
        }
    }
    std::vector<PointerEvent> Polled() {
        std::vector<PointerEvent> events;
        input.Poll(0, events);
        return events;
    }

    LiveInputSource input;
};

TEST_F(WindowEventsTest, WithoutAFilterClicksReachThePointers) {
    PushClickAndQuit();
    EXPECT_TRUE(PumpWindowEvents(input).quit);
    EXPECT_EQ(Polled().size(), 2u);
}

TEST_F(WindowEventsTest, WhatTheFilterKeepsStaysAwayButQuitStillCounts) {
    KeepEverything filter;
    PushClickAndQuit();
    EXPECT_TRUE(PumpWindowEvents(input, &filter).quit);
    EXPECT_EQ(filter.seen, 3);
    EXPECT_TRUE(Polled().empty());
}

}  // namespace
}  // namespace lt
