// The slap on animation layer 1: full weight at once, a fade after 1 s, and overlapping calls that
// each run their own fade.

#include "call_log.h"
#include "platform/anim/animator.h"
#include "player/player_tagger_animation.h"

namespace lifetrail::test {
namespace {

class TagAnimation : public SceneTest {
protected:
    TagAnimation() {
        Load("body.json");
        Frames(1);
    }
    static float Weight() { return Find<Animator>("Stage/Tagger").GetLayerWeight(1); }
    static PlayerTaggerAnimation& tagger() { return Find<PlayerTaggerAnimation>("Stage/Tagger"); }
};

TEST_F(TagAnimation, LayerHoldsForOneSecondThenFadesOverHalfASecond) {
    tagger().PlayTagAnimation();
    EXPECT_FLOAT_EQ(Weight(), 1.0f);
    Run(0.98f);
    EXPECT_FLOAT_EQ(Weight(), 1.0f);
    Run(0.26f);
    EXPECT_GT(Weight(), 0.05f);
    EXPECT_LT(Weight(), 0.95f);
    Run(0.4f);
    const float last = Weight();
    EXPECT_GT(last, 0.0f);  // the frame that reaches 0 writes nothing
    EXPECT_LT(last, 0.02f);
}

TEST_F(TagAnimation, SecondSlapWithinTheFadeRunsAlongsideTheFirst) {
    tagger().PlayTagAnimation();
    Run(0.6f);
    tagger().PlayTagAnimation();  // its own fade starts 0.6 s after the first one's
    Run(1.1f);                   // the first fade has started and writes its value each frame
    const float whileBoth = Weight();
    EXPECT_LT(whileBoth, 0.95f);
    Run(0.5f);  // the first fade is over; the second one now writes alone
    EXPECT_LT(Weight(), whileBoth);
    Run(1.0f);
    EXPECT_LT(Weight(), 0.02f);
}

}  // namespace
}  // namespace lifetrail::test
