// The clock: scaling, capping, fixed steps and repeatable runs.

#include <gtest/gtest.h>

#include "platform/core/core.h"

namespace lt {
namespace {

class Stepper : public Component {
public:
    int fixedSteps = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::deltaTime();
    }
};

TEST(TimeTest, DeltasAreScaledAndCapped) {
    struct Case {
        float dt, scale, delta, unscaled;
    } cases[] = {
        {0.1f, 1, 0.1f, 0.1f},
        {0.1f, 0.5f, 0.05f, 0.1f},
        {0.1f, 0, 0, 0.1f},
        {2.0f, 1, 0.33333334f, 0.33333334f},  // a long frame is capped
        {-1.0f, 1, 0, 0},                     // nonsense deltas count as none
    };
    for (const Case& c : cases) {
        Engine engine;
        Time::SetTimeScale(c.scale);
        engine.Step(c.dt);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.delta) << c.dt << " x " << c.scale;
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.unscaled);
        EXPECT_EQ(Time::frameCount(), 1u);
    }
}

TEST(TimeTest, FixedStepsFollowAccumulatedScaledTime) {
    Engine engine;
    Stepper& s = GameObject::Create("S").AddComponent<Stepper>();
    for (int i = 0; i < 60; ++i) engine.Step(1 / 60.0f);  // one second
    EXPECT_EQ(s.fixedSteps, 50);
    EXPECT_FLOAT_EQ(s.fixedDelta, 0.02f);
    Time::SetTimeScale(0);
    engine.Step(0.5f);
    EXPECT_EQ(s.fixedSteps, 50);
    Time::SetTimeScale(-3);  // ignored
    EXPECT_EQ(Time::timeScale(), 0);
}

// A system made during another system's pass (a lookup that creates it) joins from the next pass.
struct Late : EngineSystem {
    static constexpr int kOrder = 0;
    int updates = 0;
    void FrameUpdate(float, float) override { ++updates; }
};
struct Early : EngineSystem {
    static constexpr int kOrder = 10;
    void FrameUpdate(float, float) override { Engine::Current().GetSystem<Late>(); }
};

TEST(EngineSystems, ASystemMadeDuringAPassJoinsTheNextOne) {
    Engine engine;
    engine.GetSystem<Early>();
    engine.Step(0.01f);
    Late* late = engine.FindSystem<Late>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->updates, 0);
    engine.Step(0.01f);
    EXPECT_EQ(late->updates, 1);  // and it runs in its own order, before Early
}

TEST(TimeTest, SameSeedSameRun) {
    auto run = [](uint32_t seed) {
        Engine engine(EngineSettings{seed});
        std::vector<float> values;
        for (int i = 0; i < 5; ++i) values.push_back(Random::Range(-10.0f, 10.0f) + Random::Range(0, 100));
        return values;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_TRUE(v >= 3 && v < 6);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_TRUE(f >= 1.0f && f <= 2.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace lt
