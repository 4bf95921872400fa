#pragma once
// What the transform tweens and the path tweens share: the transform a slot drives, and reading
// one of its vectors as the tween's start.

#include "platform/core/transform.h"
#include "platform/tween/tween_system.h"

namespace lt::detail {

inline Transform* TargetOf(const TweenSlot& slot) { return static_cast<Transform*>(FindObject(slot.targetId)); }

template <auto Get>
bool ReadVector(TweenSlot& slot, TweenCold&, float* current) {
    Transform* t = TargetOf(slot);
    if (!t) return false;
    Vector3 v = (t->*Get)();
    for (int i = 0; i < 3; ++i) current[i] = v[i];
    return true;
}

}  // namespace lt::detail
