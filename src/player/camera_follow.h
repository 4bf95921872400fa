#pragma once
// CameraFollow: on the gameplay camera. Follows the current segment's player (switching at each
// change of the current segment) or a transform a designer names, from a fixed offset: every
// frame, after the other per-frame steps, it closes the fraction clamp01(dt x 8) of the horizontal
// distance to target + _offset. Its height and rotation are never changed by the follow.

#include "shell/game.h"

namespace lifetrail {

class Segment;

class CameraFollow : public Component {
    LT_REFLECT(CameraFollow);

public:
    /// Follows segment's player.
    void ChangeTarget(Segment& segment);
    /// Follows any transform. A zero _offset is taken from the scene at the first change.
    void ChangeTargetTransform(Transform& target);
    /// For designer callbacks: follows the object's transform.
    void ChangeTargetObject(GameObject* target);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Ref<Transform> _targetTransform;
    Subscription _segmentChange;  // one, however often the camera is enabled; ends with it
    Vector3 _offset{0, 0, 0};  // camera minus target; zero: measured at the first change
};

}  // namespace lifetrail
