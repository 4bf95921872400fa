/*
 * Keeps the outcome of a level as one flag that the win and lose events switch. The object
 * registers itself and subscribes in Awake, clears the flag on its first frame and unsubscribes in
 * OnDisable.
 */
#include "shell/game_manager.h"

#include "shell/event_manager.h"

namespace lifetrail {
namespace {
}  // namespace

void GameManager::Awake() {
    SceneInstance<GameManager>::Register(*this);
    EventSetter(true);
}

void GameManager::Start() { didWin = false; }

void GameManager::OnDisable() { EventSetter(false); }

void GameManager::WinGameManager() { didWin = true; }

void GameManager::LoseGameManager() { didWin = false; }

// The events are static and outlive the scene, so each handler added here needs its matching
// removal, with the same object and method; otherwise the event would keep a handler for a
// destroyed object.
void GameManager::EventSetter(bool enable) {
    if (enable) {
        EventManager::OnWin.Add(this, &GameManager::WinGameManager);
        EventManager::OnLose.Add(this, &GameManager::LoseGameManager);
    } else {
        EventManager::OnWin.Remove(this, &GameManager::WinGameManager);
        EventManager::OnLose.Remove(this, &GameManager::LoseGameManager);
    }
}

LT_REGISTER_COMPONENT(GameManager, Component) {
    field("didWin", &GameManager::didWin).doc("false on the first frame; true after OnWin, false after OnLose");
    field("isRestart", &GameManager::isRestart).doc("set by the end screen: restart after reaching the final segment");
    field("isFailPass", &GameManager::isFailPass).doc("set by the end screen: next level without the final segment");
    field("InternetChecker", &GameManager::InternetChecker);
}

}  // namespace lifetrail
