// Lives of a segment's player and its appear / disappear animation, on the fixture level.

#include "platform/ui/text.h"
#include "player/life_point.h"
#include "player/player_movement.h"
#include "segments/life_report.h"
#include "segment_fixture.h"

namespace lifetrail::test {
namespace {

class Lives : public SegmentTest {
protected:
    Lives() {
        LoadLevel("lv.json");
        Run(1.0f);  // the first stage's player has appeared
    }
    LifePoint& lives() { return *Object("S1/Player/Lives").GetComponent<LifePoint>(); }
    PlayerMovement& player() { return *Object("S1/Player").GetComponent<PlayerMovement>(); }
    GameObject& icon() { return Object("S1/Player/Lives/Icon"); }
};

TEST_F(Lives, LossWithLivesLeftRestartsTheStageWithTheCountCarriedAndBlinks) {
    lives().LoseLifePoint();  // two lives: the callback restarts the stage after 1 s
    EXPECT_EQ(lives().LifeCount, 1);
    Run(3.5f);  // the restart has replaced the stage
    LifePoint& copyLives = *Object("S1(Clone)/Player/Lives").GetComponent<LifePoint>();
    EXPECT_EQ(copyLives.LifeCount, 1);
    Run(0.1f);  // 2.5 s after the restart began the icon blinks the count with the player paused
    EXPECT_EQ(Object("S1(Clone)/Player/Lives/Icon/Count").GetComponent<Text>()->text(), "1");
    EXPECT_FALSE(Object("S1(Clone)/Player").GetComponent<PlayerMovement>()->CanMove());
    Run(0.4f);  // two blinks of 0.2 s, then it may move again
    EXPECT_TRUE(Object("S1(Clone)/Player").GetComponent<PlayerMovement>()->CanMove());
}

TEST_F(Lives, RefusedReviveFailsTheStageAndRecordsTheEntry) {
    const size_t before = Content().LoadAsset<LifeReportSO>("segments/earned.json")->LifeReports.size();
    lives().TaskOnRewardedFail();
    EXPECT_TRUE(SegmentAt("S1").IsFailed);
    EXPECT_TRUE(DebugLines().back().ends_with("sec: Failed"));
    const auto& earned = Content().LoadAsset<LifeReportSO>("segments/earned.json")->LifeReports;
    ASSERT_EQ(earned.size(), before + 1);
    EXPECT_EQ(earned.back()->report, "Gave up");
}

TEST_F(Lives, IconBlinksWithThePlayerPausedThenGrowsAndShrinksAway) {
    ASSERT_TRUE(player().CanMove());
    const Quaternion start = lives().transform().rotation();
    lives().LifeCount = 2;
    lives().ShowLifePoint();
    EXPECT_EQ(Object("S1/Player/Lives/Icon/Count").GetComponent<Text>()->text(), "2");
    std::vector<bool> shown, moving;
    for (int i = 0; i < 10; ++i) {  // two blinks of 0.2 s, sampled every 0.04 s
        Object("S1/Player").transform().Rotate(Vector3(0, 30, 0));
        Run(0.04f);
        shown.push_back(icon().activeSelf());
        moving.push_back(player().CanMove());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true, true, false, false, true}));
    EXPECT_EQ(moving, (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
    // The icon keeps its world rotation while the character turns.
    EXPECT_NEAR(Angle(lives().transform().rotation() * vec3::forward, start * vec3::forward), 0, 0.01f);
    Run(0.9f);  // 0.8 s after the blinks it grows towards twice its size in 0.2 s
    EXPECT_GT(icon().transform().localScale().x, 1.1f);
    EXPECT_TRUE(icon().activeSelf());
    Run(0.4f);  // then shrinks away in 0.2 s and hides
    EXPECT_FALSE(icon().activeSelf());
}

TEST_F(Lives, TheGrowWaitsItsWholeDelayFromTheFrameAfterTheBlinksEnd) {
    constexpr float kCoarse = 1.0f / 16;
    lives().ShowLifePoint();
    // The blinks end on the frame from which the icon stays shown; the grow made there waits
    // 0.8 s of the frames after it, so its first step comes 13 frames later (0.8125 s, 0.0125 s in).
    int frame = 0, blinksEnd = -1, firstGrown = -1;
    bool wasShown = true;
    float grownTo = 1;
    while (firstGrown < 0 && frame < 100) {
        engine.Step(kCoarse);
        ++frame;
        if (icon().activeSelf() && !wasShown) blinksEnd = frame;
        wasShown = icon().activeSelf();
        if (icon().transform().localScale().x != 1.0f) {
            firstGrown = frame;
            grownTo = icon().transform().localScale().x;
        }
    }
    ASSERT_GT(blinksEnd, 0);
    EXPECT_EQ(firstGrown - blinksEnd, 13);
    EXPECT_NEAR(grownTo, 1.0625f, 1e-4f);
}

TEST_F(Lives, DisabledPlayerIsSwitchedOffOnePointThreeSecondsLater) {
    GameObject& character = Object("S1/Player");
    player().DisablePlayer();
    EXPECT_EQ(character.transform().parent(), nullptr);  // left behind as a root object
    EXPECT_FALSE(character.GetComponent<PlayerMovement>()->CanMove());
    Run(1.28f);
    EXPECT_TRUE(character.activeSelf());
    Run(0.06f);
    EXPECT_FALSE(character.activeSelf());
}

TEST_F(Lives, PauseDuringTheAppearIsOverriddenWhenItCompletes) {
    PlayerMovement& movement = player();
    movement.HidePlayerRenderer();
    EXPECT_FALSE(Object("S1/Player/Model").activeSelf());
    movement.ActivatePlayer();
    Run(0.4f);
    movement.DisableMovementTemporary();
    EXPECT_FALSE(movement.CanMove());
    Run(0.46f);
    EXPECT_TRUE(movement.CanMove());
    EXPECT_NEAR(Object("S1/Player/Model").transform().localScale().x, 1, 1e-3f);
}

}  // namespace
}  // namespace lifetrail::test
