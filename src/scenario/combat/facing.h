#pragma once
// Turning fighters and props towards a point, and reading transforms named by designer callbacks.

#include "shell/game.h"

namespace lifetrail {

/// Turns about the vertical axis only: an upright character never tilts towards a target that
/// stands higher or lower. A point straight above or below leaves the facing as it is.
inline void FacePoint(Transform& turned, Vector3 point) {
    Vector3 towards = point - turned.position();
    towards.y = 0;
    if (SqrMagnitude(towards) > kEpsilon * kEpsilon) turned.SetRotation(LookRotation(towards));
}

/// The transform of an object a designer callback passes; null for none.
inline Transform* TransformOf(GameObject* object) { return object ? &object->transform() : nullptr; }

}  // namespace lifetrail
