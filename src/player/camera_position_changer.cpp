/*
 * Changes the main camera's transform in a single step, without a tween. The camera is looked up
 * again at each call, so the calls act on whichever one is main at that moment, and a missing one
 * raises an error before anything moves.
 */
#include "player/camera_position_changer.h"

#include "platform/render/scene/camera.h"
#include "shell/scene_instance.h"

namespace lifetrail {

void CameraPositionChanger::SetPosition(Transform& target) {
    Required(Camera::main(), *this, "main camera").transform().SetPositionAndRotation(target.position(), target.rotation());
}

void CameraPositionChanger::SetPositionOfObject(GameObject* target) {
    if (!target) throw MissingObjectError("player: " + gameObject().Path() + ": CameraPositionChanger: no target object");
    SetPosition(target->transform());
}

void CameraPositionChanger::AddPosition() {
    Transform& camera = Required(Camera::main(), *this, "main camera").transform();
    // Added along the world axes, and repeated calls add up: (0, 1, 0) called twice raises the
    // camera by 2.
    camera.SetPosition(camera.position() + _valueToAdd);
}

LT_REGISTER_COMPONENT(CameraPositionChanger, Component) {
    field("_valueToAdd", &CameraPositionChanger::_valueToAdd);
    method("SetPosition", &CameraPositionChanger::SetPositionOfObject);
    method("AddPosition", &CameraPositionChanger::AddPosition);
}

}  // namespace lifetrail
