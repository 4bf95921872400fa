#pragma once
// CameraFollow: on the gameplay camera. Follows the current segment's player (switching at each
// change of the current segment) or a transform a designer names, from a fixed offset: every
// frame, after the other per-frame steps, it closes the fraction clamp01(dt x _followRate) of the
// horizontal distance to target + _offset. Its height and rotation are never changed by the follow.
// With _sideReach > 0 it follows the target sideways (across the current segment's middle line)
// only that far, so a player at the play area's edge does not swing the view out over the grass.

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
    /// The point followed: the target, held within _sideReach of the segment's middle line.
    Vector3 FollowedPoint(const Transform& target) const;

    Ref<Transform> _targetTransform;
    Ref<Transform> _area;      // the current segment: its local x is across the play area
    Subscription _segmentChange;  // one, however often the camera is enabled; ends with it
    Vector3 _offset{0, 0, 0};  // camera minus target; zero: measured at the first change
    float _followRate = 8;     // fraction of the remaining distance closed per second
    float _sideReach = 0;      // metres the view follows sideways; 0: no limit
};

}  // namespace lifetrail
