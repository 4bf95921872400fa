// What the player does shows: a toy that lands on the stack sets off a burst of sparkles, a good
// life's end rains confetti, and every level's life report is read whole at its end.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bundled_launch.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/particle_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "screens/level_end_panel.h"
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

/// The screen rectangle (pixels, y up) of four world points seen by the report camera, as its
/// render texture shows them through the end screen's raw image.
Rect OnScreen(const std::array<Vector3, 4>& corners, const Camera& camera, const Rect& image) {
    Vector2 low(1e9f), high(-1e9f);
    for (const Vector3& corner : corners) {
        const Vector3 seen = camera.WorldToViewportPoint(corner);
        const Vector2 pixel(image.x + seen.x * image.width, image.y + seen.y * image.height);
        low = Vector2(std::min(low.x, pixel.x), std::min(low.y, pixel.y));
        high = Vector2(std::max(high.x, pixel.x), std::max(high.y, pixel.y));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Every level's board, once the report has zoomed out, on both phones: each box lies whole inside
// the report's window, apart from the others, its sentence fits its label and reads at 12 px or
// more. The boards come from the content, so a new level's board is held to it too.
TEST_F(FeedbackTest, EveryBoardIsReadWholeInTheZoomedOutWindow) {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(test::kContent / "scenes"))
        if (entry.path().filename().string().starts_with("level")) levels.push_back("scenes/" + entry.path().filename().string());
    std::sort(levels.begin(), levels.end());
    ASSERT_FALSE(levels.empty());
    OpenLogo();
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        OpenLevel(level, 0.1f);
        SceneInstance<SegmentController>::Find()->FailSegment(0);
        GameObject& next = Object("Frame/EndScreen/Canvas/Buttons/Next");
        ASSERT_TRUE(launch.StepUntil([&] { return next.activeInHierarchy(); }, 2000, test::kFrame));
        Run(1);  // the zoom-out and the boxes' move into place
        const LevelEndPanel& panel = *SceneInstance<LevelEndPanel>::Find();
        ASSERT_FALSE(panel.LifeReportBoxes().empty());
        const Camera& camera = *Object("Frame/ReportBoard/ReportCamera").GetComponent<Camera>();
        for (const Vector2Int& screen : {Vector2Int(828, 1792), Vector2Int(414, 896)}) {
            SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
            UiSystem::Current().SetScreenSize(screen);
            Run(0.1f);
            const Rect window = panel.maskImage->GetComponent<RectTransform>()->ScreenRect();
            const Rect image = panel.rawImage->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_TRUE(window.x >= 0 && window.max().x <= screen.x && window.y >= 0 && window.max().y <= screen.y);
            std::vector<Rect> boxes;
            for (const Ref<LifeReportBox>& box : panel.LifeReportBoxes()) {
                const std::string& sentence = box->report->report;
                const Rect r = OnScreen(box->GetComponent<RectTransform>()->GetWorldCorners(), camera, image);
                EXPECT_TRUE(r.x >= window.x && r.max().x <= window.max().x && r.y >= window.y && r.max().y <= window.max().y)
                    << sentence << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height;
                for (const Rect& other : boxes) {
                    const Rect both = r.Intersect(other);
                    EXPECT_LT(both.width * both.height, 1) << sentence << " overlaps another box";
                }
                boxes.push_back(r);
                const Text& label = *box->choiceText;
                const RectTransform& labelRect = *label.GetComponent<RectTransform>();
                EXPECT_LE(label.preferredSize().x, labelRect.size().x) << sentence << " is wider than its label";
                EXPECT_LE(label.preferredSize().y, labelRect.size().y) << sentence << " is taller than its label";
                const Vector3 middle = label.transform().position();
                const float lineHeight = label.fontSize() * label.transform().lossyScale().y;
                const Rect line = OnScreen({middle, middle, middle + Vector3(0, lineHeight, 0), middle + Vector3(0, lineHeight, 0)},
                                           camera, image);
                EXPECT_GE(line.height, 12) << sentence << " is too small to read";
            }
        }
        UiSystem::Current().SetScreenSize(Vector2Int(828, 1792));
    }
}

}  // namespace
}  // namespace lifetrail
