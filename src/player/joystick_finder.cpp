/*
 * Forwards the designer's call to the scene's segment controller, looked up anew each time, so no
 * reference is kept.
 */
#include "player/joystick_finder.h"

#include "shell/scene_instance.h"
#include "segments/segment_controller.h"

namespace lifetrail {

void JoystickFinder::CloseJoystick() { SceneInstance<SegmentController>::Require(*this).CloseJoystick(); }

LT_REGISTER_COMPONENT(JoystickFinder, Component) { method("CloseJoystick", &JoystickFinder::CloseJoystick); }

}  // namespace lifetrail
