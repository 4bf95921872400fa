/*
 * Forwards a designer callback to the segment controller, looked up on each call so that no
 * reference is kept here.
 */
#include "player/joystick_finder.h"

#include "segments/scene_requirement.h"
#include "segments/segment_controller.h"

namespace lifetrail {

void JoystickFinder::CloseJoystick() { Required(SegmentController::Instance(), "SegmentController").CloseJoystick(); }

LT_REGISTER_COMPONENT(JoystickFinder, Component) { method("CloseJoystick", &JoystickFinder::CloseJoystick); }

}  // namespace lifetrail
