// Frame pacing with a simulated clock: waits to the target rate, never makes up for late frames.

#include <gtest/gtest.h>

#include "platform/core/frame_pacer.h"

namespace lt {
namespace {

struct SimulatedClock {
    double now = 100;
    double slept = 0;
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](double s) {
                              slept += s;
                              now += s;
                          });
    }
};

TEST(FramePacer, WaitsForTheTargetRateAndMeasuresEachFrame) {
    struct Case {
        int target;
        double work;            // seconds each frame's own work takes
        double expectedFrame;   // what each later frame measures
    } cases[] = {
        {60, 0.004, 1.0 / 60},  // fast frames wait for the schedule
        {30, 0.004, 1.0 / 30},
        {-1, 0.004, 1.0 / 60},  // unset: the default rate
        {60, 0.050, 0.050},     // slow frames take as long as they take
    };
    for (const Case& c : cases) {
        SimulatedClock clock;
        FramePacer pacer = clock.Pacer();
        EXPECT_EQ(pacer.WaitForNextFrame(c.target), 0.0f);
        for (int i = 0; i < 5; ++i) {
            clock.now += c.work;
            EXPECT_NEAR(pacer.WaitForNextFrame(c.target), c.expectedFrame, 1e-6) << c.target << " " << c.work;
        }
    }
}

TEST(FramePacer, ALateFrameIsNotMadeUpForByShorterOnes) {
    SimulatedClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.WaitForNextFrame(60);
    clock.now += 0.1;  // a hitch
    EXPECT_NEAR(pacer.WaitForNextFrame(60), 0.1, 1e-6);
    clock.now += 0.001;
    EXPECT_NEAR(pacer.WaitForNextFrame(60), 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace lt
