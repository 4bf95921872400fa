#include "screens/press_to_start.h"

#include "platform/input/input.h"
#include "shell/event_manager.h"

namespace lifetrail {

void PressToStart::OnEnable() { EventManager::OnGameStart.Add(this, &PressToStart::OnGameStart); }

void PressToStart::OnDisable() { EventManager::OnGameStart.Remove(this, &PressToStart::OnGameStart); }

void PressToStart::Update() {
    // Only a tap on the overlay while it is up starts the game.
    if (Input::GetPointerDown() && _preGameCanvas && _preGameCanvas->activeInHierarchy()) EventManager::GameStartEvent();
}

void PressToStart::OnGameStart() {
    if (_preGameCanvas) _preGameCanvas->SetActive(false);
}

LT_REGISTER_COMPONENT(PressToStart, Component) { field("_preGameCanvas", &PressToStart::_preGameCanvas); }

}  // namespace lifetrail
