#pragma once
// Designer turns: tween to a local rotation, reset to the identity, turn to look at a target, or
// turn another object to look at this one.

#include "segments/condition_output.h"

namespace lifetrail {

/// Tweens its local rotation to _targetRotation (the shortest way), then fires its callback.
class ObjectRotationChanger : public ConditionOutput {
    LT_REFLECT(ObjectRotationChanger);

public:
    void RotateObject();

private:
    Vector3 _targetRotation{0, 0, 0};  // local Euler degrees
    float _rotationTime = 0.5f;
};

class RotationChanger : public Component {
    LT_REFLECT(RotationChanger);

public:
    /// Logs "rotate" and sets the world rotation to the identity at once.
    void ResetRotation();
};

/// Turns to look at _target's current position over 0.5 s, then fires its callback.
class RotationToObject : public ConditionOutput {
    LT_REFLECT(RotationToObject);

public:
    void RotateToObject();

private:
    Ref<Transform> _target;
};

/// Turns another object to look at this one over 0.5 s and fires its callback _callbackDelay
/// seconds after the turn began (possibly while it is still turning).
class SelfRotator : public ConditionOutput {
    LT_REFLECT(SelfRotator);

public:
    void RotateToSelf(Ref<GameObject> targetObj);

private:
    Routine TurnAndCallBack(Ref<GameObject> targetObj);

    float _callbackDelay = 0;
};

}  // namespace lifetrail
