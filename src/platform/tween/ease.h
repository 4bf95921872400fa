#pragma once
// Eases: the shape of a tween's progress over its duration.
//
// Every ease maps 0 to 0 and 1 to 1 exactly (the Flash family excepted: an even flash count ends
// on 0, the start value). Back uses the overshoot; Elastic uses it as amplitude (below 1 counts as
// 1) and the period (0: 0.3, or 0.45 for InOut); Flash truncates it to the number of flashes and
// reads the period in [-1, 1] (0 balanced, 1 weakening with time, -1 growing towards the end).

#include <functional>

namespace lt {

enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Curve,  // a caller's function, e.g. an animation curve's evaluator
};

inline constexpr float kDefaultOvershoot = 1.70158f;

/// An ease given as a function of progress 0..1.
using EaseCurve = std::function<float(float)>;

/// The eased progress at t in [0, 1] (t is clamped). Ease::Curve is not evaluated here: it has no
/// function and reads as Linear.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

/// The ease's name as written in the enum ("OutQuad"), for log lines and tests.
const char* EaseName(Ease ease);

}  // namespace lt
