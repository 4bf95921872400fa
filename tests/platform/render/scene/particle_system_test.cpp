/*
 * Checks particle systems in two ways: by counts and positions after fixed simulated steps, and by
 * the pixels they draw. The first group needs no device and steps the engine by a quarter second,
 * so expected values can be worked out by hand. A particle is born at age 0 within a step and
 * starts to age and move in the next one, which explains most of the expected numbers. The second
 * group renders a single particle and looks at its colour and size as it ages.
 */
#include "scene_fixture.h"

namespace lt::test {
namespace {

using ParticleSystemTest = SceneTest;

constexpr float kStep = 0.25f;  // exact in binary, so ages reach lifetimes on the step

// Starts with no steady emission and a lifetime of 1, which is four steps, so a test sees only the
// particles it asks for.
ParticleSystem& MakeSystem() {
    GameObject& object = GameObject::Create("Particles");
    ParticleSystem& particles = object.AddComponent<ParticleSystem>();
    particles.rateOverTime = 0;
    particles.startLifetime = 1;
    return particles;
}

struct CountCase {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    float lifetime;
    bool looping;
    float duration;
    // Its length also sets how many steps the case runs.
    std::vector<int> countAfterEachStep;
};

TEST_F(ParticleSystemTest, CountsFollowBurstsRateAndLifetimeInSimulatedTime) {
    // At a rate of 10, a step of 0.25 adds 2.5 particles and carries the half over: 2, 5, 7, 10.
    // With a lifetime of 1, the fifth step gives birth to two as the first two die, so the count
    // stays at 10. A burst at 0.5 appears in the third step, since the first step starts at time
    // 0.
    const CountCase cases[] = {
        {"a burst lives its lifetime", 0, {{0, 30}}, 1, false, 5, {30, 30, 30, 30, 0, 0}},
        {"a late burst waits for its time", 0, {{0.5f, 7}}, 1, false, 5, {0, 0, 7, 7, 7, 7, 0}},
        {"rate carries fractions between steps", 10, {}, 5, true, 5, {2, 5, 7, 10, 12, 15, 17, 20}},
        {"rate reaches a steady state", 10, {}, 1, true, 5, {2, 5, 7, 10, 10, 10, 10, 10}},
        {"a looping burst repeats every cycle", 0, {{0, 4}}, 0.5f, true, 1, {4, 4, 0, 0, 4, 4, 0, 0, 4}},
        {"a cycle that does not loop stops emitting", 8, {}, 10, false, 1, {2, 4, 6, 8, 8, 8}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& particles = MakeSystem();
        particles.rateOverTime = c.rate;
        particles.bursts = c.bursts;
        particles.startLifetime = c.lifetime;
        particles.looping = c.looping;
        particles.duration = c.duration;
        std::vector<int> counts;
        for (size_t i = 0; i < c.countAfterEachStep.size(); ++i) {
            engine->Step(kStep);
            counts.push_back(particles.particleCount());
        }
        EXPECT_EQ(counts, c.countAfterEachStep);
        // Removes this case's system so that the next case starts alone.
        engine->DestroyImmediate(particles.gameObject());
    }
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticlesAndEmission) {
    ParticleSystem& particles = MakeSystem();
    particles.rateOverTime = 10;
    particles.startSpeed = 2;
    engine->Step(kStep);
    engine->Step(kStep);
    // A copy, so the old ages and positions remain for comparison after further steps.
    const std::vector<Particle> before = particles.particles();
    ASSERT_EQ(before.size(), 5u);
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) engine->Step(kStep);
    ASSERT_EQ(particles.particleCount(), 5);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(particles.particles()[i].age, before[i].age);
        EXPECT_EQ(particles.particles()[i].position, before[i].position);
    }
    Time::SetTimeScale(1);
    engine->Step(kStep);
    engine->Step(kStep);
    // Four unfrozen steps in all give 4 * 2.5 = 10. The ten frozen ones added nothing, not even to
    // the carried fraction.
    EXPECT_EQ(particles.particleCount(), 10);
}

TEST_F(ParticleSystemTest, StopEmitEmitAndClearControlPlayback) {
    ParticleSystem& particles = MakeSystem();
    // Set after the component was added but before the first step, which is early enough to keep
    // it from starting.
    particles.playOnAwake = false;
    particles.rateOverTime = 100;
    particles.maxParticles = 12;
    engine->Step(kStep);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(particles.isPlaying());

    particles.Emit(3);  // without playing
    EXPECT_EQ(particles.particleCount(), 3);
    particles.Play();
    engine->Step(kStep);
    // The step would add 100 * 0.25 = 25 to the 3 already there, but maxParticles holds the total
    // at 12.
    EXPECT_EQ(particles.particleCount(), 12);  // capped
    particles.Stop();
    EXPECT_TRUE(particles.isPlaying());  // the living ones play out
    EXPECT_FALSE(particles.isEmitting());
    // The youngest were born at age 0 in the last step, so four steps bring them to their lifetime
    // of 1.
    for (int i = 0; i < 4; ++i) engine->Step(kStep);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_FALSE(particles.isPlaying());

    particles.Play();
    engine->Step(kStep);
    EXPECT_EQ(particles.particleCount(), 12);
    // Passing true removes the living particles at once, without waiting for a step.
    particles.Stop(true);
    EXPECT_EQ(particles.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveAtStartSpeedAlongTheConeAndFallWithGravity) {
    ParticleSystem& particles = MakeSystem();
    particles.transform().SetRotation(Euler(0, 90, 0));  // forward is +X
    particles.simulationSpace = SimulationSpace::World;
    // No angle and no radius leave one possible path: from the origin straight along forward.
    particles.shapeAngle = 0;
    particles.shapeRadius = 0;
    particles.startSpeed = 4;
    particles.gravityModifier = 1;
    particles.bursts = {{0, 1}};
    engine->Step(kStep);
    engine->Step(kStep);
    ASSERT_EQ(particles.particleCount(), 1);
    const Particle& p = particles.particles()[0];
    // The first step only gives birth to the particle, so one step of movement counts: 4 * 0.25 =
    // 1.
    EXPECT_NEAR(p.position.x, 4 * kStep, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f * kStep, 1e-4f);
    // Gravity changes the velocity before the velocity moves the particle: -9.81 * 0.25 = -2.4525,
    // then -2.4525 * 0.25 is about -0.613. In the opposite order y would still be 0 here.
    EXPECT_NEAR(p.position.y, -9.81f * kStep * kStep, 1e-4f);
    const Bounds box = particles.bounds();
    EXPECT_TRUE(box.Contains(p.position));
}

}  // namespace
}  // namespace lt::test

namespace lt::test {
namespace {

using ParticlePixelTest = OffscreenSceneTest;

TEST_F(ParticlePixelTest, ParticlesDrawAsCameraFacingQuadsWithSizeAndColourOverLife) {
    // The camera looks down from above and to the side: a flat quad in XY would be seen edge-on.
    Camera& camera = MakeCamera({0, 5, -5});
    camera.backgroundColor = Color::Black();
    ParticleSystem& particles = GameObject::Create("Spark").AddComponent<ParticleSystem>();
    particles.rateOverTime = 0;
    particles.startSpeed = 0;
    particles.shapeRadius = 0;
    particles.startLifetime = 1;
    particles.startSize = 1;
    particles.startColor = Color::Red();
    particles.colorOverLifetimeEnd = Color(0, 0, 0, 1);  // red fading to black
    particles.sizeOverLifetimeEnd = 0.2f;
    particles.bursts = {{0, 1}};
    const int cx = kWidth / 2, cy = kHeight / 2;
    // A point 0.4 from the centre is inside the new quad, whose half width is 0.5, and outside it
    // once the quad has shrunk.
    const Vector3 edge = camera.WorldToScreenPoint(camera.transform().right() * 0.4f);

    gpu::Image screen = RenderScreen();  // age 0: full size, full red
    EXPECT_TRUE(PixelNear(screen, cx, cy, Color::Red()));
    EXPECT_TRUE(PixelNear(screen, int(edge.x), int(edge.y), Color::Red()));
    for (int i = 0; i < 25; ++i) engine->Step(0.02f);  // drawn next at an age of 0.52
    screen = RenderScreen();
    // At age 0.52 red is 1 - 0.52 = 0.48, or about 122 against the expected 128, hence the wider
    // tolerance.
    EXPECT_TRUE(PixelNear(screen, cx, cy, Color(0.5f, 0, 0), 12));
    EXPECT_TRUE(PixelNear(screen, int(edge.x), int(edge.y), Color::Black()));  // shrunk to 0.6
}

}  // namespace
}  // namespace lt::test
