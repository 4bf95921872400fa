// Math helpers against the frame's conventions and the host's formulas.

#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace lt {
namespace {

// Rotation, vector, damping and bounds helpers are checked against small inputs whose results can
// be worked out by hand. Vectors are compared here one component at a time within a tolerance,
// since trigonometry and repeated damping leave rounding errors.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathTest, EulerRotationsFollowTheFrame) {
    struct Case {
        Vector3 euler, input, output;
    } cases[] = {
        {{0, 90, 0}, vec3::forward, vec3::right},  // yaw turns +Z towards +X
        {{90, 0, 0}, vec3::forward, vec3::down},   // pitch puts the nose down
        {{0, 0, 90}, vec3::right, vec3::up},       // roll lifts +X to +Y
        {{90, 90, 0}, vec3::forward, vec3::down},  // Z, then X, then Y
        {{0, 90, 90}, vec3::right, vec3::up},
    };
    // The case {90, 90, 0} settles the order: X first turns forward to down, which the yaw then
    // leaves alone. Yaw first would have ended at right.
    for (const Case& c : cases) ExpectNear(Euler(c.euler) * c.input, c.output);
}

TEST(MathTest, EulerAnglesReadBackInZeroTo360) {
    Vector3 cases[] = {{30, 45, 60}, {-10, 0, 0}, {0, -90, 0}, {0, 0, 0}, {10, 350, 5}};
    Vector3 expected[] = {{30, 45, 60}, {350, 0, 0}, {0, 270, 0}, {0, 0, 0}, {10, 350, 5}};
    // Negative angles come back a full turn higher: -10 reads as 350 and -90 as 270.
    for (size_t i = 0; i < std::size(cases); ++i) ExpectNear(EulerAngles(Euler(cases[i])), expected[i], 1e-2f);
}

TEST(MathTest, RotationHelpers) {
    ExpectNear(LookRotation({1, 0, 0}) * vec3::forward, {1, 0, 0});
    ExpectNear(LookRotation({0, 1, 0}) * vec3::forward, {0, 1, 0});  // forward along up still turns
    EXPECT_EQ(LookRotation({0, 0, 0}), Identity());
    EXPECT_NEAR(Angle(Identity(), Euler(0, 90, 0)), 90, 1e-3f);
    EXPECT_NEAR(Angle(RotateTowards(Identity(), Euler(0, 90, 0), 30), Identity()), 30, 1e-3f);
    // From 170 to -170 is 20 degrees through 180, so half-way faces back; the long way would face
    // forward.
    ExpectNear(Slerp(Euler(0, 170, 0), Euler(0, -170, 0), 0.5f) * vec3::forward, vec3::back);  // the short way
}

TEST(MathTest, VectorHelpers) {
    EXPECT_EQ(Normalize(Vector3(0, 0, 0)), vec3::zero);
    ExpectNear(Normalize(Vector3(0, 3, 4)), {0, 0.6f, 0.8f});
    ExpectNear(MoveTowards(vec3::zero, {10, 0, 0}, 3), {3, 0, 0});
    ExpectNear(MoveTowards(vec3::zero, {1, 0, 0}, 3), {1, 0, 0});
    EXPECT_NEAR(SignedAngle(vec3::forward, vec3::right, vec3::up), 90, 1e-3f);
    EXPECT_NEAR(DeltaAngle(350, 10), 20, 1e-4f);
    EXPECT_NEAR(Repeat(-1, 360), 359, 1e-4f);
    // The range from 2 to 2 has no width, and the result is 0 instead of a division by zero.
    EXPECT_NEAR(InverseLerp(2, 2, 5), 0, 0);
}

TEST(MathTest, SmoothDampReachesTheTargetWithoutOvershoot) {
    float value = 0, velocity = 0;
    float highest = 0;
    // 300 steps of 0.02 s are 6 s, twenty times the smooth time of 0.3 s.
    for (int i = 0; i < 300; ++i) {
        value = SmoothDamp(value, 10, velocity, 0.3f, 1e9f, 0.02f);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_LE(highest, 10.0f);
    Vector3 v = vec3::zero, vel = vec3::zero;
    for (int i = 0; i < 300; ++i) v = SmoothDamp(v, {0, 0, 5}, vel, 0.2f, 1e9f, 0.02f);
    ExpectNear(v, {0, 0, 5}, 1e-3f);
}

TEST(MathTest, BoundsEncapsulate) {
    Bounds b({0, 0, 0}, {0, 0, 0});
    b.Encapsulate(Vector3(2, -1, 0));
    // This box reaches from -2 to 0 in x and from -1 to 1 in y and z, so x keeps its maximum of 2
    // from the point above.
    b.Encapsulate(Bounds({-1, 0, 0}, {2, 2, 2}));
    ExpectNear(b.min(), {-2, -1, -1});
    ExpectNear(b.max(), {2, 1, 1});
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_FALSE(b.Contains({3, 0, 0}));
}

}  // namespace
}  // namespace lt
