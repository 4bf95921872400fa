// The tween family: what each variant animates, where its start values come from, which way its
// rotation runs, loops, the look-at, and how the group is stopped.

#include "call_log.h"
#include "interaction/generic_tween.h"

namespace lifetrail::test {
namespace {

constexpr float kNear = 0.25f;  // a frame's worth of a 10-unit move in 1 s is 0.2

class Tweens : public SceneTest {
protected:
    Tweens() {
        Load("tweens.json");
        Frames(1);
    }
    static Transform& At(std::string_view path) { return Find(path).transform(); }
    static void Start(std::string_view path) { Find<GenericTweenEvent>(path).StartTween(); }
};

TEST_F(Tweens, EventTweenRunsFromStartToEndAndStopLeavesItWhereItIs) {
    At("Mover").SetPosition(Vector3(4, 4, 4));
    Start("Mover");
    EXPECT_EQ(At("Mover").position(), vec3::zero);  // the start is set at once
    Run(0.5f);
    EXPECT_NEAR(At("Mover").position().x, 5.0f, kNear);
    Find<GenericTweenEvent>("Mover").StopTween();
    const Vector3 stopped = At("Mover").position();
    Run(1.0f);
    EXPECT_EQ(At("Mover").position(), stopped);
}

TEST_F(Tweens, DefaultStartValuesComeFromTheTargetWhenItStarts) {
    At("FromHere").SetLocalScale(Vector3(3));
    Start("FromHere");
    EXPECT_EQ(At("FromHere").position(), Vector3(3, 1, 0));
    EXPECT_EQ(At("FromHere").localScale(), Vector3(3));  // not the designer's start scale
    Run(0.5f);
    EXPECT_NEAR(At("FromHere").position().x, 8.0f, kNear);
    EXPECT_NEAR(At("FromHere").localScale().x, 2.5f, kNear / 10);
    Run(0.6f);
    EXPECT_NEAR(Distance(At("FromHere").position(), Vector3(13, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(At("FromHere").localScale().y, 2.0f, 1e-4f);
}

TEST_F(Tweens, WithEveryChangeOffTheGroupIsEmptyAndNothingMoves) {
    Start("Idle");
    Run(1.2f);
    EXPECT_EQ(At("Idle").position(), Vector3(7, 7, 7));
    EXPECT_EQ(At("Idle").localScale(), vec3::one);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Tweens, LoopsGoBackAndForthTheGivenNumberOfTimes) {
    Start("Looper");
    Run(1.5f);
    EXPECT_NEAR(At("Looper").position().x, 5.0f, kNear);  // on its way back
    Run(1.0f);
    EXPECT_NEAR(At("Looper").position().x, 0.0f, 1e-4f);  // two loops end at the start
}

TEST_F(Tweens, LookAtTurnsTowardsTheTargetPlusItsOffset) {
    Start("Looker");
    Run(1.1f);
    EXPECT_LT(Angle(At("Looker").forward(), vec3::right), 0.01f);  // (10, 0, 5) from (0, 0, 5)
}

TEST_F(Tweens, UiAndWorldVariantsStartOnTheirFirstFrameRotatingFromEndToStart) {
    RectTransform& badge = static_cast<RectTransform&>(At("Canvas/Badge"));
    EXPECT_NEAR(badge.anchoredPosition().x, 0, kNear * 10);
    EXPECT_NEAR(badge.eulerAngles().z, 90, 2.0f);
    Transform& floater = At("Floater");
    EXPECT_EQ(floater.position().z, 0.0f);  // depth 5 became 0
    EXPECT_NEAR(floater.position().x, 1.0f, kNear);
    EXPECT_NEAR(floater.eulerAngles().y, 90, 2.0f);
    Run(1.1f);
    EXPECT_NEAR(Magnitude(badge.anchoredPosition() - Vector2(100, 0)), 0, 1e-3f);
    EXPECT_LT(Angle(badge.rotation(), Identity()), 0.01f);
    EXPECT_NEAR(Distance(floater.position(), Vector3(11, 2, 0)), 0, 1e-4f);
    EXPECT_LT(Angle(floater.rotation(), Identity()), 0.01f);
}

TEST_F(Tweens, DestroyingTheComponentEndsItsGroup) {
    Run(0.3f);
    Destroy(Find<GenericTweenWorld>("Floater"));
    Frames(1);
    const Vector3 left = At("Floater").position();
    Run(0.5f);
    EXPECT_EQ(At("Floater").position(), left);
    EXPECT_LT(left.x, 6.0f);
}

}  // namespace
}  // namespace lifetrail::test
