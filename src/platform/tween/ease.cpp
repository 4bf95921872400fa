/*
 * Turns a tween's linear progress into eased progress with closed-form curves, and gives the eases
 * their names. EvaluateEase settles the ends and caps t, then Eased picks the formula, leaning on
 * shared helpers for the power, elastic, bounce and flash families. The evaluation keeps no state,
 * so equal arguments give equal results. The name table serves both EaseName and the enum
 * registration made at static initialisation, so it has to stay in the order of the enum.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/data/registry.h"

namespace lt {
namespace {

constexpr float kPiF = 3.14159265358979f;
constexpr float kHalfPi = kPiF / 2;
constexpr float kTwoPi = kPiF * 2;

// Four parabolas of the same steepness, shifted so that neighbours meet at 1. At t = 2/d the
// second one gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1; its low point is 0.75, at t =
// 1.5/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The In and Out forms of a power ease; InOut joins them at the middle.
float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
// The factor 2^(power-1) brings the first half to 0.5 at the middle: for power 3, 4 * 0.125 = 0.5.
// The second half starts there too, at 1 - 1/2.
float InOutPower(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

// Penner's elastic with amplitude a (at least 1) and period p, in normalised time.
float InElastic(float t, float a, float p) {
    // asin(1 / a) below needs an argument of at most 1, so a smaller amplitude would give NaN.
    a = std::max(a, 1.0f);
    // The phase shift s makes the wave hit the end value: at t = 1 the result is a * asin's own
    // sine, a * (1 / a) = 1.
    float s = p / kTwoPi * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}
float OutElastic(float t, float a, float p) {
    a = std::max(a, 1.0f);
    float s = p / kTwoPi * std::asin(1 / a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}
float InOutElastic(float t, float a, float p) {
    a = std::max(a, 1.0f);
    float s = p / kTwoPi * std::asin(1 / a);
    // Progress now runs from -1 to 1, and both branches give 0.5 at 0, so the halves join without
    // a jump.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// Flash: `count` equal segments running 0 -> 1, 1 -> 0, ...; each segment is shaped by `shape`
// and its peak scaled by the period's decay (1: fades out, -1: grows in).
float FlashEase(float t, float amplitude, float period, float (*shape)(float)) {
    // Truncated, so 2.9 counts as 2 flashes; at least one segment keeps the index below from going
    // negative.
    int count = std::max(1, static_cast<int>(amplitude));
    period = std::clamp(period, -1.0f, 1.0f);
    // At t = 1 the product equals count, one past the last segment, hence the cap.
    int segment = std::min(static_cast<int>(t * count), count - 1);
    float local = t >= 1 ? 1 : t * count - segment;
    // Odd segments run back down. With 3 segments and t = 0.5, t * count = 1.5 gives segment 1,
    // local 0.5 and a linear value of 0.5; with 4 segments, t = 1 ends on 0.
    float rising = (segment % 2 == 0) ? shape(local) : 1 - shape(local);
    // Period 1 gives a peak of 1 - t, period -1 gives t, and period 0 keeps it at 1.
    float peak = period >= 0 ? 1 - period * t : 1 + period * (1 - t);
    return rising * peak;
}
float ShapeLinear(float u) { return u; }
float ShapeIn(float u) { return u * u; }
float ShapeOut(float u) { return 1 - (1 - u) * (1 - u); }
float ShapeInOut(float u) { return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u); }

// Expects t above 0 and at most 1: the Circ formulas take square roots that turn NaN beyond 1.
float Eased(Ease ease, float t, float a, float p) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Curve: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -(std::cos(kPiF * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // At t = 0 this would give 2^-10, about 0.001, not 0; EvaluateEase answers the ends itself
        // for that reason.
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The period is a divisor in the elastic formulas, so 0 has to be replaced before the
        // call.
        case Ease::InElastic: return InElastic(t, a, p == 0 ? 0.3f : p);
        case Ease::OutElastic: return OutElastic(t, a, p == 0 ? 0.3f : p);
        case Ease::InOutElastic: return InOutElastic(t, a, p == 0 ? 0.45f : p);
        // Dips below 0 before rising: with a = 1.70158 and t = 0.5 it gives about -0.088.
        case Ease::InBack: return (a + 1) * t * t * t - a * t * t;
        case Ease::OutBack: return 1 + (a + 1) * std::pow(t - 1, 3.0f) + a * std::pow(t - 1, 2.0f);
        case Ease::InOutBack: {
            float c = a * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash: return FlashEase(t, a, p, ShapeLinear);
        case Ease::InFlash: return FlashEase(t, a, p, ShapeIn);
        case Ease::OutFlash: return FlashEase(t, a, p, ShapeOut);
        case Ease::InOutFlash: return FlashEase(t, a, p, ShapeInOut);
    }
    return t;
}

// Relies on the four flash eases standing next to each other in the enum, Flash first and
// InOutFlash last.
bool IsFlash(Ease ease) { return ease >= Ease::Flash && ease <= Ease::InOutFlash; }

}  // namespace

// The negated test on t also sends NaN to 0.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The ends are exact so that a finished tween sits exactly on its end value.
    if (!(t > 0)) return 0;
    // Flash eases go on to the formula at t = 1, since they may end on 0 or be faded by the
    // period.
    if (t >= 1 && !IsFlash(ease)) return 1;
    return Eased(ease, std::min(t, 1.0f), overshootOrAmplitude, period);
}

// Indexed by the enum's value: a new ease needs its name at the same position here, or later names
// shift.
const char* EaseName(Ease ease) {
    static constexpr const char* kNames[] = {
        "Linear",       "InSine",     "OutSine",    "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",     "InOutCubic", "InQuart",    "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
        "InExpo",       "OutExpo",    "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc", "InElastic",   "OutElastic",
        "InOutElastic", "InBack",     "OutBack",    "InOutBack", "InBounce",   "OutBounce", "InOutBounce", "Flash",
        "InFlash",      "OutFlash",   "InOutFlash", "Curve"};
    auto i = static_cast<size_t>(ease);
    return i < std::size(kNames) ? kNames[i] : "?";
}

// Files name eases as EaseName writes them; Curve is left out, as only code can give its function.
[[maybe_unused]] static const bool kEaseRegistered = [] {
    EnumInfo info{"Ease", {}};
    // Stopping at Curve works because it is the last enumerator; an ease added after it would not
    // be registered.
    for (int i = 0; i < static_cast<int>(Ease::Curve); ++i) info.values.emplace_back(EaseName(static_cast<Ease>(i)), i);
    return AddEnum(typeid(Ease), std::move(info));
}();

}  // namespace lt
