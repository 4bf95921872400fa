#include "player/camera_follow.h"

#include "player/player_movement.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lifetrail {

namespace {
constexpr float kFollowRate = 8;  // fraction of the remaining distance per second
}

void CameraFollow::OnEnable() {
    // Kept while disabled: a disabled camera simply stops following, and picks up the latest target.
    _segmentChange =
        SceneInstance<SegmentController>::Require(*this).OnCurrentSegmentChange.Connect(this, &CameraFollow::ChangeTarget);
}

void CameraFollow::ChangeTarget(Segment& segment) { ChangeTargetTransform(segment.SegmentPlayer()->transform()); }

void CameraFollow::ChangeTargetTransform(Transform& target) {
    _targetTransform = &target;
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
    const Vector3 goal(target->position().x + _offset.x, position.y, target->position().z + _offset.z);
    self.SetPosition(Lerp(position, goal, Time::deltaTime() * kFollowRate));
}

LT_REGISTER_COMPONENT(CameraFollow, Component) {
    field("_offset", &CameraFollow::_offset);
    method("ChangeTargetTransform", &CameraFollow::ChangeTargetObject);
}

}  // namespace lifetrail
