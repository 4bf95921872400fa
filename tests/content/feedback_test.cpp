// What the player does shows: a toy that lands on the stack sets off a burst of sparkles, a good
// life's end rains confetti, and the life's report is read along the whole board.

#include <gtest/gtest.h>

#include <algorithm>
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
    SceneInstance<SegmentController>::Find()->FailSegment(0);
    GameObject& light = Object("Frame/Afterlife/HeavenLight");
    ASSERT_TRUE(launch.StepUntil([&] { return light.activeInHierarchy(); }, 1000, test::kFrame));
    launch.Step(2, test::kFrame);
    for (const char* confetti : {"ConfettiPink", "ConfettiYellow", "ConfettiBlue"})
        EXPECT_GT(Object(std::string("Frame/Afterlife/HeavenLight/") + confetti).GetComponent<ParticleSystem>()->particleCount(), 0)
            << confetti;
}

// The first level's board runs from its start marker over five columns: zoomed out to read, the
// report pans along it to both ends and back, never past them.
TEST_F(FeedbackTest, TheReportPansAlongABoardWiderThanItsWindow) {
    OpenLogo();
    OpenLevel("scenes/level01.json");
    SceneInstance<SegmentController>::Find()->FailSegment(0);
    GameObject& next = Object("Frame/EndScreen/Canvas/Buttons/Next");
    ASSERT_TRUE(launch.StepUntil([&] { return next.activeInHierarchy(); }, 2000, test::kFrame));
    const Transform& camera = Object("Frame/ReportBoard/ReportCamera").transform();  // under the board since the zoom-out
    float low = camera.localPosition().x, high = low;
    for (int i = 0; i < 600; ++i) {
        launch.Step(1, test::kFrame);
        low = std::min(low, camera.localPosition().x);
        high = std::max(high, camera.localPosition().x);
    }
    // Columns stand 1030 apart, from the start marker at 0 to the fifth.
    EXPECT_NEAR(low, 1100, 1) << "as far as the first columns";
    EXPECT_NEAR(high, 5 * 1030 - 1100, 1) << "as far as the last";
}

}  // namespace
}  // namespace lifetrail
