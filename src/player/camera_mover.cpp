/*
 * Starts a tween that carries a camera to a preset position within its parent. The callback entry
 * checks the object it is given and passes its transform on to the method that makes the tween.
 */
#include "player/camera_mover.h"

#include "shell/owned_tween.h"


namespace lifetrail {

void CameraMover::MoveCameraToPosition(Transform& cameraTransform) {
    // The tween belongs to this component, not to the camera it moves.
    OwnedBy(*this, Tween::LocalMove(cameraTransform, targetPosition, moveTime));
}

void CameraMover::MoveCameraObjectToPosition(GameObject* cameraObject) {
    if (!cameraObject) throw MissingObjectError("player: " + gameObject().Path() + ": CameraMover: no camera object");
    MoveCameraToPosition(cameraObject->transform());
}

// The name MoveCameraToPosition is bound to the variant that takes an object, since callbacks name
// the camera that way.
LT_REGISTER_COMPONENT(CameraMover, Component) {
    field("targetPosition", &CameraMover::targetPosition).doc("local position the camera moves to");
    field("moveTime", &CameraMover::moveTime).range(0, 10).unit("s").doc("time the camera takes to its new place");
    method("MoveCameraToPosition", &CameraMover::MoveCameraObjectToPosition);
}

}  // namespace lifetrail
