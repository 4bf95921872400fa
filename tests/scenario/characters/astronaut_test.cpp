// The astronaut on the moon stage: the first bounce after 1 s whatever the character does, the
// bounce and the dust while it walks, the stop at the first landing that finds it still, and the
// switch that ends the landing checks for good.

#include <algorithm>

#include "platform/render/scene/particle_system.h"
#include "player/player_movement.h"
#include "player_fixture.h"
#include "scenario/characters/astronaut_movement.h"

namespace lifetrail::test {
namespace {

class Moon : public PlayerTest {
protected:
    Moon() {
        Content().SetRoot(CHARACTER_FIXTURES);
        LoadLevel("moon.json");
    }
    static Transform& model() { return Object("Moon/Player/Model").transform(); }
    static ParticleSystem& dust() { return *Object("Moon/Player/Dust").GetComponent<ParticleSystem>(); }
    /// Lines that are exactly `line`.
    int Logged(const std::string& line) const { return static_cast<int>(std::ranges::count(log.Lines(), line)); }
    /// Steps until the log holds `line`; returns the time it was written.
    float StepUntilLogged(const std::string& line) {
        lt::test::StepUntil(engine, [&] { return Logged(line) != 0; }, 500, kFrame);
        EXPECT_EQ(Logged(line), 1) << line;
        return Time::time();
    }
    float HighestModel(float seconds) {
        float highest = 0;
        lt::test::StepFrames(engine, static_cast<int>(seconds / kFrame), kFrame,
                             [&] { highest = std::max(highest, model().localPosition().y); });
        return highest;
    }
};

TEST_F(Moon, FirstBounceStartsAfterASecondAndStopsAtOnceWhenTheCharacterStandsStill) {
    const float a = StepUntilLogged("a");
    const float b = StepUntilLogged("b");
    EXPECT_NEAR(b - a, 1.0f, 0.03f);
    Frames(1);  // the first landing check finds the character still
    EXPECT_EQ(model().localPosition(), vec3::zero);
    EXPECT_EQ(HighestModel(2.0f), 0.0f);
    EXPECT_FALSE(dust().isPlaying());
    EXPECT_EQ(Logged("a"), 1);
}

TEST_F(Moon, AtACoarseFrameStepTheFirstLandingCheckStillStopsTheBounceOfACharacterStandingStill) {
    constexpr float kCoarse = 1.0f / 8;
    lt::test::StepUntil(engine, [&] { return Logged("b") != 0; }, 100, kCoarse);
    Frames(1, kCoarse);
    EXPECT_EQ(model().localPosition(), vec3::zero);
    float highest = 0;
    lt::test::StepFrames(engine, 16, kCoarse, [&] { highest = std::max(highest, model().localPosition().y); });
    EXPECT_EQ(highest, 0.0f);
}

TEST_F(Moon, WalkingBouncesWithDustAtTheLandingsAndStandingStillStopsItAtTheNextLanding) {
    Run(0.9f);  // the character has appeared
    HoldStick({0, 1});
    StepUntilLogged("b");
    EXPECT_NEAR(HighestModel(1.2f), 1.0f, 0.01f);
    EXPECT_TRUE(dust().isPlaying());
    Run(1.0f);  // in the air again
    ASSERT_GT(model().localPosition().y, 0.15f);

    ReleaseStick();
    Run(2.0f);  // up to the top, and down to the next landing
    EXPECT_EQ(model().localPosition(), vec3::zero);
    EXPECT_EQ(HighestModel(1.5f), 0.0f);

    HoldStick({0, 1});  // walking again bounces again
    EXPECT_GT(HighestModel(1.5f), 0.9f);
}

TEST_F(Moon, DisableJumpEndsTheLandingChecksAtTheNextLanding) {
    Run(0.9f);
    HoldStick({0, 1});
    StepUntilLogged("b");
    Run(0.5f);
    Object("Moon/Player").GetComponent<AstronautMovement>()->DisableJump();
    EXPECT_EQ(Logged("ziplama bozuldu"), 0);
    Run(2.0f);  // up to the top, and down to the next landing
    EXPECT_EQ(Logged("ziplama bozuldu"), 1);
    Run(3.0f);
    EXPECT_EQ(Logged("ziplama bozuldu"), 1);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lifetrail::test
