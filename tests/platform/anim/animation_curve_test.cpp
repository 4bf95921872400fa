// Curves: Hermite segments scaled by the key interval, steps, and the wrap modes.

#include <gtest/gtest.h>

#include <limits>

#include "platform/anim/animation_curve.h"

namespace lt {
namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;  // worked out by hand from the Hermite basis
};

// A key is written as time, value, in tangent, out tangent. At s = 0.5 the value is 0.125 * 2 * 2
// + 0.5 = 1, and at s = 0.25 it is 0.140625 * 4 + 0.15625 = 0.71875. Without the interval factor
// the slope would count half as much.
AnimationCurve Slanted() { return AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}); }  // out slope 2, interval 2

AnimationCurve Wrapped(CurveWrap mode) {
    AnimationCurve curve = Slanted();
    curve.preWrapMode = mode;
    curve.postWrapMode = mode;
    return curve;
}

TEST(AnimationCurveTest, EvaluatesAsHandComputedHermite) {
    const float inf = std::numeric_limits<float>::infinity();
    // The wrap rows all fold back to time 0.5 and so share one value: 2.5 - 2, -1.5 + 2, and 4 -
    // 3.5 on the way back of the ping-pong.
    const CurveCase cases[] = {
        {"ease in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out quarter: -2s^3+3s^2", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"linear", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7.0f},
        {"tangent scaled by interval, s=0.5", Slanted(), 1.0f, 1.0f},
        {"tangent scaled by interval, s=0.25", Slanted(), 0.5f, 0.71875f},
        {"middle segment of three", AnimationCurve({{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}}), 2.0f, 1.0f},
        {"infinite tangent steps", AnimationCurve({{0, 3, 0, inf}, {1, 5, 0, 0}}), 0.9f, 3.0f},
        {"held before the first key", Slanted(), -1.0f, 0.0f},
        {"held after the last key", Slanted(), 3.0f, 1.0f},
        {"loop after the end", Wrapped(CurveWrap::Loop), 2.5f, 0.71875f},
        {"loop before the start", Wrapped(CurveWrap::Loop), -1.5f, 0.71875f},
        {"ping-pong after the end", Wrapped(CurveWrap::PingPong), 3.5f, 0.71875f},
        {"one key", AnimationCurve({{1, 4, 9, 9}}), 10.0f, 4.0f},
        {"no keys", AnimationCurve(), 1.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndTimesStayUnique) {
    // The keys come unsorted and with time 2 given twice, so two keys remain.
    AnimationCurve curve({{2, 1, 0, 0}, {0, 0, 0, 0}, {2, 9, 0, 0}});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[1].value, 1);  // the first key given at t=2 wins
    // Returns the index at which the key was inserted, or -1 when its time is already taken. In
    // that case the old value 5 stays.
    EXPECT_EQ(curve.AddKey({1, 5, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({1, 6, 0, 0}), -1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(curve.duration(), 2);
}

TEST(AnimationCurveTest, SmoothCurvesPassTheirPointsWithoutKinks) {
    AnimationCurve curve = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 0}}, true);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, 0);  // the peak between equal neighbours is flat
    // Periodic ends take the slope across the wrap: from (1,1) over the seam to (1,1) again.
    EXPECT_FLOAT_EQ(curve.keys()[0].outTangent, 0);
    AnimationCurve ramp = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 2}, {3, 0}}, true);
    // The slope runs between the two neighbours: (2 - 0) / (2 - 0) = 1.
    EXPECT_FLOAT_EQ(ramp.keys()[1].outTangent, 1);
    // The last key repeats the first, so the neighbour before time 0 is the key (2, 2) moved back
    // by the period of 3 to time -1. From there to (1, 1) the slope is -1 / 2.
    EXPECT_FLOAT_EQ(ramp.keys()[0].outTangent, (1.0f - 2.0f) / 2.0f);
}

}  // namespace
}  // namespace lt
