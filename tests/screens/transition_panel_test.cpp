// The sliding transition panel (transition.json): its image slides linearly over the screen and
// back out, with the delays and the completion action the segment switch relies on.

#include <gtest/gtest.h>

#include "platform/data/data.h"
#include "platform/ui/rect_transform.h"
#include "screens/segment_transition_panel.h"
#include "support/log_capture.h"
#include "support/scene_driver.h"

namespace lifetrail::test {
namespace {

class Slide : public ::testing::Test {
protected:
    Slide() {
        SetLogToStandardError(false);
        Content().SetRoot(SCREENS_FIXTURES);
        PreparedScene prepared = PrepareScene("transition.json");
        engine.SetActiveScene(*prepared.scene);
        Activate(prepared);
        panel = GameObject::Find("Transition")->GetComponent<SegmentTransitionPanel>();
        image = GameObject::Find("Canvas")->transform().GetChild(0).gameObject().GetComponent<RectTransform>();
        engine.Step(0.02f);
    }
    ~Slide() override { SetLogToStandardError(true); }

    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, 0.02f); }
    float Y() const { return image->anchoredPosition().y; }

    Engine engine;
    lt::test::LogCapture log;
    SegmentTransitionPanel* panel = nullptr;
    RectTransform* image = nullptr;
};

TEST_F(Slide, SlidesInLinearlyAfterItsDelayThenRunsTheActionOnce) {
    int done = 0;
    panel->TransitionIn([&] { ++done; }, 0.2f);
    EXPECT_TRUE(image->gameObject().activeSelf());
    Run(0.18f);
    EXPECT_FLOAT_EQ(Y(), 2000);
    Run(0.28f);  // about half-way through the 0.5 s slide
    EXPECT_NEAR(Y(), 1000, 90);
    EXPECT_EQ(done, 0);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(Slide, WithoutAnActionItStaysOverTheScreenUntilSlidOut) {
    panel->TransitionIn(nullptr, 0);
    Run(1.0f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_TRUE(image->gameObject().activeSelf());
    panel->TransitionOut(0.3f);
    Run(0.28f);
    EXPECT_FLOAT_EQ(Y(), 0);
    Run(0.3f);
    EXPECT_GT(Y(), 0);
    EXPECT_TRUE(image->gameObject().activeSelf());
    Run(0.3f);  // back where it was on creation, and hidden
    EXPECT_FLOAT_EQ(Y(), 2000);
    EXPECT_FALSE(image->gameObject().activeSelf());
}

}  // namespace
}  // namespace lifetrail::test
