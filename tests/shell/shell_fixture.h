#pragma once
// One engine per test, content at the shell fixtures (a six-scene build list), log captured.

#include <gtest/gtest.h>

#include "platform/data/data.h"
#include "shell/game.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {

class ShellTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    ShellTest() {
        SetLogToStandardError(false);
        Content().SetRoot(SHELL_FIXTURES);
    }
    ~ShellTest() override { SetLogToStandardError(true); }

    void Steps(int frames, float dt = kFrame) { lt::test::StepFrames(engine, frames, dt); }

    Engine engine;
    lt::test::LogCapture log;
};

}  // namespace lifetrail::test
