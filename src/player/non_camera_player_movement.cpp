/*
 * Turns the stick into a camera-relative direction each frame for the shared steering, after
 * ActivatePlayer has placed the character and connected the joystick.
 */
#include "player/non_camera_player_movement.h"

#include "shell/scene_instance.h"
#include "segments/segment_controller.h"

namespace lifetrail {

void NonCameraPlayerMovement::Update() {
    if (!_canMove) return;
    FloatingJoystick* joystick = _joystick.Get();
    if (!joystick) return;  // a scene without a joystick gives no input

    const Transform& view = _cam->transform();
    // A stick at 0.5 up and 0 sideways gives half the camera's forward vector.
    dir = view.forward() * joystick->Vertical() + view.right() * joystick->Horizontal();
    Steer(dir, true);
}

void NonCameraPlayerMovement::ActivatePlayer() {
    SegmentController& controller = SceneInstance<SegmentController>::Require(*this);
    PlaceForStart();
    SubscribeJoystick(controller.Joystick().Get());
    AnimateIn(true);
}

LT_REGISTER_COMPONENT(NonCameraPlayerMovement, SegmentCharacter) {}

}  // namespace lifetrail
