#pragma once
// AnimationClip: keyframed local position, rotation (Euler degrees) and scale of the transforms
// below an animated object, each named by its slash path from that object ("Hips/Spine").

#include <string>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/core/math.h"

namespace lt {

enum class ClipProperty : unsigned char { LocalPosition, LocalRotation, LocalScale };

/// One animated property of one transform: three curves over the clip's time.
struct ClipTrack {
    std::string path;  // empty: the animated object itself
    ClipProperty property = ClipProperty::LocalRotation;
    AnimationCurve x, y, z;

    Vector3 Sample(float time) const { return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)}; }
};

/// A pose at a time, for authoring tracks point by point.
struct PoseKey {
    float time;
    Vector3 value;
};

class AnimationClip {
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;

    /// Seconds into the clip at a normalized time (1 = one play through): wrapped when looping,
    /// held at the end otherwise.
    float TimeAt(float normalizedTime) const;

    /// A track through the keys with smooth tangents; periodic for a looping clip whose first and
    /// last keys hold the same pose.
    static ClipTrack Track(std::string path, ClipProperty property, const std::vector<PoseKey>& keys, bool periodic = false);
};

}  // namespace lt
