/*
 * Builds, evaluates and reads keyed curves. The constructor and AddKey keep the keys in strictly
 * increasing time, and evaluation depends on that: Evaluate handles curves with fewer than two
 * keys, wraps the time into the key range, finds the segment by binary search and blends its two
 * ends. The factories and the file reader go through the constructor, so they get the same
 * ordering.
 */
#include "platform/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/data/reflect.h"

namespace lt {

// The sort is stable so that, of keys sharing a time, the one given first survives. Distinct times
// keep each segment's interval above zero.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (const Keyframe& key : keys)
        if (_keys.empty() || _keys.back().time != key.time) _keys.push_back(key);
}

// From (0, 0) to (2, 10) both tangents are 5. With equal times the slope is 0 and the constructor
// keeps just the first key.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

// An inner key takes the slope between its neighbours: for (0, 0), (1, 2), (4, 8) the middle one
// gets 8 / 4 = 2. The points must come in time order, and the two neighbours of a key may not
// share a time.
AnimationCurve AnimationCurve::Smooth(const std::vector<Point>& points, bool periodic) {
    std::vector<Keyframe> keys;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < n) {
            slope = (points[i + 1].value - points[i - 1].value) / (points[i + 1].time - points[i - 1].time);
        } else if (periodic && n > 2) {
            // Across the wrap the key before the last and the one after the first are neighbours.
            const Point& before = points[n - 2];
            const Point& after = points[1];
            // With keys at 0, 1, 3 and 4 the span is (4 - 3) + (1 - 0) = 2. Both end keys get the
            // same slope.
            float span = (points[n - 1].time - before.time) + (after.time - points[0].time);
            if (span > 0) slope = (after.value - before.value) / span;
        }
        keys.push_back({points[i].time, points[i].value, slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

// lower_bound finds the first key not earlier than the new one, which is either its duplicate or
// its insertion point.
int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::duration() const { return _keys.size() < 2 ? 0.0f : _keys.back().time - _keys.front().time; }

// Needs keys, which Evaluate has checked. A time within the range takes the Clamp case and comes
// back unchanged. With keys from 1 to 3 and Loop, 4.5 becomes 2.5.
float AnimationCurve::WrapTime(float time) const {
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float span = last - first;
    CurveWrap mode = time < first ? preWrapMode : time > last ? postWrapMode : CurveWrap::Clamp;
    switch (mode) {
        case CurveWrap::Clamp: return std::clamp(time, first, last);
        case CurveWrap::Loop: return first + Repeat(time - first, span);
        case CurveWrap::PingPong: return first + PingPong(time - first, span);
    }
    return time;
}

float AnimationCurve::EvaluateSegment(int index, float time) const {
    const Keyframe& a = _keys[index];
    const Keyframe& b = _keys[index + 1];
    const float interval = b.time - a.time;
    // The polynomial would turn an infinite tangent into infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second, so the interval scales them to the 0 to 1 range of s.
    // Between flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25 and the value 1.5625.
    return h00 * a.value + h10 * a.outTangent * interval + h01 * b.value + h11 * b.inTangent * interval;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
    time = WrapTime(time);
    // No segment starts at the last key, so returning here keeps index + 1 inside the list.
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key after time; the one before it opens the segment. With keys at 0, 1 and
    // 3, time 1 picks the segment from 1 to 3.
    auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    int index = static_cast<int>(after - _keys.begin()) - 1;
    return EvaluateSegment(std::max(index, 0), time);
}

LT_REGISTER_ENUM(CurveWrap, {"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong});

namespace {

Keyframe ReadKey(const DataNode& node) {
    if (!node.IsArray() || (node.size() != 2 && node.size() != 4))
        throw DataError("a curve key is [time, value] or [time, value, inTangent, outTangent]");
    Keyframe key{node[0].AsFloat(), node[1].AsFloat(), 0, 0};
    if (node.size() == 4) {
        key.inTangent = node[2].AsFloat();
        key.outTangent = node[3].AsFloat();
    }
    return key;
}

}  // namespace

// Reads into a local curve and assigns it last, so a DataError leaves value as it was.
void FieldCodec<AnimationCurve>::Read(const DataNode& node, AnimationCurve& value, ReadContext& context) {
    const DataNode keys = node.IsObject() ? node.Find("keys") : node;
    keys.ExpectArray();
    std::vector<Keyframe> read;
    for (size_t i = 0; i < keys.size(); ++i) {
        try {
            read.push_back(ReadKey(keys[i]));
        } catch (const DataError& error) {
            // Adds the key's index to the error, so the message points at the faulty entry.
            throw error.Inside("[" + std::to_string(i) + "]");
        }
    }
    AnimationCurve curve(std::move(read));
    if (node.IsObject()) {
        node.ForEachMember([&](const std::string& key, DataNode member) {
            if (key == "preWrapMode") FieldCodec<CurveWrap>::Read(member, curve.preWrapMode, context);
            else if (key == "postWrapMode") FieldCodec<CurveWrap>::Read(member, curve.postWrapMode, context);
            else if (key != "keys") throw DataError("." + key, "unknown curve key");
        });
    }
    value = std::move(curve);
}

}  // namespace lt
