#pragma once
// AnimationCurve: keys with tangents, evaluated the way the host engine does: a cubic Hermite
// segment between neighbouring keys whose tangents are scaled by the key interval, and the wrap
// modes deciding what happens before the first and after the last key (held by default).

#include <vector>

#include "platform/data/field_codec.h"

namespace lt {

/// One key: where the curve passes and its slopes (value per second) on each side. An infinite
/// tangent on either side makes the segment a step that holds the earlier key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys are sorted by time; of keys sharing a time only the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1), held outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), starting and ending with a flat slope.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);
    /// Keys through the points with smooth tangents (the slope between each key's neighbours).
    /// The end keys are flat, unless periodic, where they take the slope across the wrap so a
    /// looping curve has no kink.
    struct Point {
        float time, value;
    };
    static AnimationCurve Smooth(const std::vector<Point>& points, bool periodic = false);

    /// The curve's value at time; 0 with no keys, the key's value with one.
    float Evaluate(float time) const;

    /// Inserts a key in time order; -1 (nothing added) when a key has that time already.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    /// Time of the last key minus time of the first; 0 with fewer than two keys.
    float duration() const;

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

private:
    float WrapTime(float time) const;
    float EvaluateSegment(int index, float time) const;

    std::vector<Keyframe> _keys;
};

/// In files: a list of keys, each [time, value] (flat) or [time, value, inTangent, outTangent];
/// or { "keys": [...], "preWrapMode": "Clamp", "postWrapMode": "Loop" }.
template <>
struct FieldCodec<AnimationCurve> : PlainCodec {
    static void Read(const DataNode& node, AnimationCurve& value, ReadContext& context);
};

}  // namespace lt
