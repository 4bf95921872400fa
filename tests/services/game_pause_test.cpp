#include "services/game_pause.h"

#include <gtest/gtest.h>

namespace lifetrail {
namespace {

// Time runs again only when the last of the reasons holding it is released, in any order.
TEST(GamePauseTest, TimeRunsOnlyWhenNoReasonHoldsIt) {
    const PauseReason all[] = {PauseReason::Interstitial, PauseReason::NoConnection, PauseReason::GameHidden};
    for (PauseReason first : all) {
        for (PauseReason second : all) {
            if (first == second) continue;
            Engine engine;
            GamePause::Hold(first);
            GamePause::Hold(second);
            GamePause::Hold(first);  // holding twice is still one hold
            GamePause::Release(first);
            EXPECT_EQ(Time::timeScale(), 0);
            EXPECT_TRUE(GamePause::IsHeld(second));
            GamePause::Release(second);
            EXPECT_EQ(Time::timeScale(), 1);
            EXPECT_FALSE(GamePause::IsPaused());
        }
    }
}

TEST(GamePauseTest, NewEngineStartsWithNothingHeld) {
    { Engine engine; GamePause::Hold(PauseReason::GameHidden); }
    Engine engine;
    EXPECT_FALSE(GamePause::IsPaused());
}

}  // namespace
}  // namespace lifetrail
