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
    field("didWin", &GameManager::didWin);
    field("isRestart", &GameManager::isRestart);
    field("isFailPass", &GameManager::isFailPass);
    field("InternetChecker", &GameManager::InternetChecker);
}

}  // namespace lifetrail
