/*
 * Polls for a tap each frame; the first sets a flag that blocks later ones and starts the routine
 * that deactivates the object.
 */
#include "screens/tutorial_turn_off.h"

#include "platform/input/input.h"

namespace lifetrail {

void TutorialTurnOff::Update() {
    if (!Input::GetPointerDown() || startedClosing) return;
    startedClosing = true;
    StartRoutine(WaitAndClose());
}

Routine TutorialTurnOff::WaitAndClose() {
    co_await Seconds(3);
    gameObject().SetActive(false);
}

LT_REGISTER_COMPONENT(TutorialTurnOff, Component) {}

}  // namespace lifetrail
