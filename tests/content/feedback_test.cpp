// What the player does shows: a toy that lands on the stack sets off a burst of sparkles, and a
// good life's end rains confetti.

#include <gtest/gtest.h>

#include <string>

#include "bundled_launch.h"
#include "platform/render/scene/particle_system.h"
#include "segments/segment_controller.h"

namespace lifetrail {
namespace {

class FeedbackTest : public test::BundledLaunch {};

TEST_F(FeedbackTest, APickUpBurstsAsTheToyLandsOnTheStack) {
    OpenLogo();
    OpenLevel("scenes/level01.json", 2);
    const ParticleSystem& burst = *Object("S01/Player/Carry/Burst").GetComponent<ParticleSystem>();
    EXPECT_EQ(burst.particleCount(), 0);
    Object("S01/Block_1").transform().SetPosition(Object("S01/Player").transform().position() + Vector3(0, 0.3f, 0.6f));
    ASSERT_TRUE(launch.StepUntil([&] { return burst.particleCount() > 0; }, 100, test::kFrame)) << "no burst within 2 s";
}

// The fixture's one stage goes to heaven.
TEST_F(FeedbackTest, AGoodLifesEndRainsConfetti) {
    OpenLogo();
    OpenLevel("fixture/level.json");
    SegmentController::Instance()->FailSegment(0);
    GameObject& light = Object("Frame/Afterlife/HeavenLight");
    ASSERT_TRUE(launch.StepUntil([&] { return light.activeInHierarchy(); }, 1000, test::kFrame));
    launch.Step(2, test::kFrame);
    for (const char* confetti : {"ConfettiPink", "ConfettiYellow", "ConfettiBlue"})
        EXPECT_GT(Object(std::string("Frame/Afterlife/HeavenLight/") + confetti).GetComponent<ParticleSystem>()->particleCount(), 0)
            << confetti;
}

}  // namespace
}  // namespace lifetrail
