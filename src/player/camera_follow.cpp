/*
 * Moves the camera smoothly after a target in the horizontal plane. A change of segment, or a
 * designer callback, stores the target and, the first time, measures the offset; LateUpdate then
 * reads both and closes part of the remaining distance. A segment change also stores the segment's
 * transform, whose local axes define the sideways limit. Until a target has been set the camera
 * stays where it is.
 */
#include "player/camera_follow.h"

#include "player/player_movement.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lifetrail {

// Assigning the new subscription replaces the one from an earlier enable, so a segment change is
// not handled twice.
void CameraFollow::OnEnable() {
    // Kept while disabled: a disabled camera simply stops following, and picks up the latest target.
    _segmentChange =
        SceneInstance<SegmentController>::Require(*this).OnCurrentSegmentChange.Connect(this, &CameraFollow::ChangeTarget);
}

void CameraFollow::ChangeTarget(Segment& segment) {
    _area = &segment.transform();
    ChangeTargetTransform(segment.SegmentPlayer()->transform());
}

// _area is left alone, so a target named directly is still held within the reach of the last
// segment, if there was one.
void CameraFollow::ChangeTargetTransform(Transform& target) {
    _targetTransform = &target;
    // Zero doubles as "not measured yet". Once measured, the offset stays the same for later
    // targets, so the view keeps its framing when the segment changes.
    if (_offset == vec3::zero) _offset = transform().position() - target.position();
}

void CameraFollow::ChangeTargetObject(GameObject* target) {
    if (!target) throw MissingObjectError("player: " + gameObject().Path() + ": CameraFollow: no target object");
    ChangeTargetTransform(target->transform());
}

void CameraFollow::LateUpdate() {
    const Transform* target = _targetTransform.Get();
    if (!target) return;
    Transform& self = transform();
    const Vector3 position = self.position();
    const Vector3 followed = FollowedPoint(*target);
    // The goal takes the camera's own height, so the offset's Y has no effect here.
    const Vector3 goal(followed.x + _offset.x, position.y, followed.z + _offset.z);
    // At _followRate 8 and a frame of 0.02 s the camera closes 0.16 of the distance; a long frame
    // closes all of it at most.
    self.SetPosition(Lerp(position, goal, Time::deltaTime() * _followRate));
}

Vector3 CameraFollow::FollowedPoint(const Transform& target) const {
    const Transform* area = _area.Get();
    if (_sideReach <= 0 || !area) return target.position();
    // Clamped in the segment's local space, so the limit turns with the segment. With _sideReach
    // 3, a target at local x 5 is followed as if at 3, while its local y and z pass through.
    Vector3 local = area->InverseTransformPoint(target.position());
    local.x = Clamp(local.x, -_sideReach, _sideReach);
    return area->TransformPoint(local);
}

LT_REGISTER_COMPONENT(CameraFollow, Component) {
    field("_offset", &CameraFollow::_offset).doc("camera minus target; zero: measured at the first change");
    field("_followRate", &CameraFollow::_followRate).range(0.1, 60).unit("1/s").doc("how fast the view catches up");
    field("_sideReach", &CameraFollow::_sideReach).range(0, 100).unit("m")
        .doc("how far the view follows the player sideways from the stage's middle (0: no limit)");
    // Callbacks use this name but reach the overload that takes an object and refuses null.
    method("ChangeTargetTransform", &CameraFollow::ChangeTargetObject);
}

}  // namespace lifetrail
