/*
 * Turns normalized time into clip seconds and builds tracks by splitting pose keys into one smooth
 * curve per axis.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace lt {

// For a 2 second clip, 1.25 gives 0.5 seconds when looping and 2 otherwise. A looping clip at
// exactly 1 is back at 0.
float AnimationClip::TimeAt(float normalizedTime) const {
    if (loop) {
        float cycle = normalizedTime - std::floor(normalizedTime);
        return cycle * length;
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f) * length;
}

ClipTrack AnimationClip::Track(std::string path, ClipProperty property, const std::vector<PoseKey>& keys, bool periodic) {
    std::vector<AnimationCurve::Point> xs, ys, zs;
    for (const PoseKey& key : keys) {
        xs.push_back({key.time, key.value.x});
        ys.push_back({key.time, key.value.y});
        zs.push_back({key.time, key.value.z});
    }
    return {std::move(path), property, AnimationCurve::Smooth(xs, periodic), AnimationCurve::Smooth(ys, periodic),
            AnimationCurve::Smooth(zs, periodic)};
}

}  // namespace lt
