// Eases against the standard formulas, and the Flash family's blink counts.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/core.h"
#include "platform/tween/tween.h"

namespace lt {
namespace {

// The standard closed forms, in double precision.
constexpr double kPiD = 3.14159265358979323846;
// The constants of the Back and Elastic forms. c3 is c1 + 1 so that InBack ends on c3 - c1 = 1,
// and c2 + 1 does the same for each half of InOutBack. c4 and c5 are angular factors: with sin(10x
// * c4) one wave takes 0.3 of the time, and with sin(20x * c5) it takes 0.225.
constexpr double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPiD / 3, c5 = 2 * kPiD / 4.5;

// Four parabolas with the same curvature n1, each moved to its own centre and lifted so that
// neighbours meet at 1. The first one reaches 1 at x = 1/2.75, because 7.5625 / 2.75² = 1. For x =
// 0.5 the second applies: 7.5625 * (0.5 - 0.54545)² + 0.75 = 0.765625, the number KnownValues
// expects for OutBounce.
double OutBounceRef(double x) {
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) return n1 * (x - 1.5 / d1) * (x - 1.5 / d1) + 0.75;
    if (x < 2.5 / d1) return n1 * (x - 2.25 / d1) * (x - 2.25 / d1) + 0.9375;
    return n1 * (x - 2.625 / d1) * (x - 2.625 / d1) + 0.984375;
}

// Gives the expected value for x in 0..1. An ease without a case here yields NAN, and since no
// comparison with NAN holds, EXPECT_NEAR then fails instead of passing unnoticed.
double Reference(Ease e, double x) {
    using std::pow, std::sin, std::cos, std::sqrt;
    switch (e) {
        case Ease::Linear: return x;
        case Ease::InSine: return 1 - cos(x * kPiD / 2);
        case Ease::OutSine: return sin(x * kPiD / 2);
        case Ease::InOutSine: return -(cos(kPiD * x) - 1) / 2;
        case Ease::InQuad: return x * x;
        case Ease::OutQuad: return 1 - (1 - x) * (1 - x);
        case Ease::InOutQuad: return x < 0.5 ? 2 * x * x : 1 - pow(-2 * x + 2, 2) / 2;
        case Ease::InCubic: return x * x * x;
        case Ease::OutCubic: return 1 - pow(1 - x, 3);
        case Ease::InOutCubic: return x < 0.5 ? 4 * x * x * x : 1 - pow(-2 * x + 2, 3) / 2;
        case Ease::InQuart: return pow(x, 4);
        case Ease::OutQuart: return 1 - pow(1 - x, 4);
        case Ease::InOutQuart: return x < 0.5 ? 8 * pow(x, 4) : 1 - pow(-2 * x + 2, 4) / 2;
        case Ease::InQuint: return pow(x, 5);
        case Ease::OutQuint: return 1 - pow(1 - x, 5);
        case Ease::InOutQuint: return x < 0.5 ? 16 * pow(x, 5) : 1 - pow(-2 * x + 2, 5) / 2;
        // The power alone would give 2^-10, about 0.001, at x = 0, so the start needs its own
        // case. OutExpo has the same gap at x = 1.
        case Ease::InExpo: return x == 0 ? 0 : pow(2, 10 * x - 10);
        case Ease::OutExpo: return x == 1 ? 1 : 1 - pow(2, -10 * x);
        case Ease::InOutExpo:
            return x == 0 ? 0 : x == 1 ? 1 : x < 0.5 ? pow(2, 20 * x - 10) / 2 : (2 - pow(2, -20 * x + 10)) / 2;
        case Ease::InCirc: return 1 - sqrt(1 - x * x);
        case Ease::OutCirc: return sqrt(1 - pow(x - 1, 2));
        case Ease::InOutCirc:
            return x < 0.5 ? (1 - sqrt(1 - pow(2 * x, 2))) / 2 : (sqrt(1 - pow(-2 * x + 2, 2)) + 1) / 2;
        // At x = 0 the formula leaves about -0.0005 instead of 0, far outside the tolerance of the
        // comparison, hence the fixed ends.
        case Ease::InElastic: return x == 0 ? 0 : x == 1 ? 1 : -pow(2, 10 * x - 10) * sin((x * 10 - 10.75) * c4);
        case Ease::OutElastic: return x == 0 ? 0 : x == 1 ? 1 : pow(2, -10 * x) * sin((x * 10 - 0.75) * c4) + 1;
        case Ease::InOutElastic:
            return x == 0    ? 0
                   : x == 1  ? 1
                   : x < 0.5 ? -(pow(2, 20 * x - 10) * sin((20 * x - 11.125) * c5)) / 2
                             : (pow(2, -20 * x + 10) * sin((20 * x - 11.125) * c5)) / 2 + 1;
        case Ease::InBack: return c3 * x * x * x - c1 * x * x;
        case Ease::OutBack: return 1 + c3 * pow(x - 1, 3) + c1 * pow(x - 1, 2);
        case Ease::InOutBack:
            return x < 0.5 ? (pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                           : (pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
        // The In form is the Out form turned by half a circle, 1 - f(1 - x). InOutBounce squeezes
        // both into half the time and half the height.
        case Ease::InBounce: return 1 - OutBounceRef(1 - x);
        case Ease::OutBounce: return OutBounceRef(x);
        case Ease::InOutBounce: return x < 0.5 ? (1 - OutBounceRef(1 - 2 * x)) / 2 : (1 + OutBounceRef(2 * x - 1)) / 2;
        default: return NAN;
    }
}

// Walks the enum by number, so the eases from Linear to InOutBounce must stay contiguous, and one
// added between them needs a case in Reference.
TEST(EaseTest, StandardEasesMatchTheirFormulas) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
        // The closed forms are the elastic of amplitude 1; the default amplitude is Back's overshoot.
        const float amplitude = elastic ? 1.0f : kDefaultOvershoot;
        // These times are exact in binary, so the float and the double side get the same x and the
        // tolerance covers just the arithmetic.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            EXPECT_NEAR(EvaluateEase(ease, t, amplitude), Reference(ease, t), 2e-6) << EaseName(ease) << " at " << t;
    }
}

// Fixed numbers that don't depend on Reference, taken with the default amplitude. OutBack at 0.75,
// for example, is 1 - 2.70158 * 0.015625 + 1.70158 * 0.0625 = 1.0641366.
TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},  {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBack, 0.75f, 1.0641366f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-6) << EaseName(c.ease);
}

// Compares with EXPECT_EQ on purpose: the ends must be exactly 0 and 1, even for the elastic eases
// with their default amplitude, and times outside 0..1 must give the same two values.
TEST(EaseTest, EndsAreExactAndInputIsClamped) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(EvaluateEase(ease, 0), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1), 1.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, -3), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 7), 1.0f) << EaseName(ease);
    }
}

// Counts the end values a 0 -> 1 flash passes on a fine fixed step: every blink reaches one end.
TEST(EaseTest, FlashBlinksAmplitudeTimesAndEndsByParity) {
    for (int count : {1, 2, 7, 8}) {
        Engine engine;
        float value = 0;
        int completions = 0;
        // Starts at -1, which is neither end value, so a callback that didn't run can't look like
        // a correct end.
        float atCompletion = -1;
        Tween::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::Flash, static_cast<float>(count))
            .OnComplete([&] {
                ++completions;
                atCompletion = value;
            });
        int reversals = 0;
        float last = 0, direction = 0;
        // 1/256 is exact in float, so 256 steps make exactly one second. The four extra frames
        // would show a second completion or a value that still moves.
        for (int frame = 0; frame < 256 + 4; ++frame) {
            engine.Step(1.0f / 256);
            float d = value - last;
            // Frames without a change are skipped and keep the last direction, so a flat spot at a
            // peak or after the end doesn't count. With 8 flashes the value turns at 7 inner
            // borders, which gives 7 + 1 = 8 segments.
            if (d != 0 && direction != 0 && (d > 0) != (direction > 0)) ++reversals;
            if (d != 0) direction = d;
            last = value;
        }
        EXPECT_EQ(reversals + 1, count) << count;  // count segments, each ending on an end value
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(atCompletion, count % 2 == 0 ? 0.0f : 1.0f) << count;
    }
}

// With 8 flashes a segment lasts 1/8, so the borders k/8 alternate between 0 and 1. The period
// checks compare 1/8 with 7/8 because both are peaks of height 1 when no period is given.
TEST(EaseTest, FlashSegmentsAreEqualAndDefaultFlashIsOnePass) {
    for (int k = 0; k <= 8; ++k)
        EXPECT_NEAR(EvaluateEase(Ease::Flash, k / 8.0f, 8), k % 2 == 0 ? 0.0f : 1.0f, 1e-6) << k;
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f), 0.5f, 1e-6);  // int(1.70158) = one flash
    EXPECT_EQ(EvaluateEase(Ease::Flash, 1), 1.0f);
    // A period of 1 weakens the blinks towards the end; -1 grows them.
    EXPECT_LT(EvaluateEase(Ease::Flash, 7 / 8.0f, 8, 1), EvaluateEase(Ease::Flash, 1 / 8.0f, 8, 1));
    EXPECT_GT(EvaluateEase(Ease::Flash, 7 / 8.0f, 8, -1), EvaluateEase(Ease::Flash, 1 / 8.0f, 8, -1));
}

}  // namespace
}  // namespace lt
