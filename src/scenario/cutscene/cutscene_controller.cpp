/*
 * Registers the step list and the method that plays it under their names.
 */
#include "scenario/cutscene/cutscene_controller.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(CutsceneController, Component) {
    field("_callbacks", &CutsceneController::_callbacks);
    method("StartCutscene", &CutsceneController::StartCutscene);
}

}  // namespace lifetrail
