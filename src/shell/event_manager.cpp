/*
 * Raises the game-wide events through one-line functions and empties the hub on a static reset.
 */
#include "shell/event_manager.h"

namespace lifetrail {
namespace {

// The list is written by hand, so an event added to the hub must be added here too, or its
// handlers will outlive the reset.
void ClearHub() {
    for (Event<>* event : {&EventManager::OnSceneStart, &EventManager::OnGameStart, &EventManager::OnWin,
                           &EventManager::OnLose, &EventManager::OnSceneEnd, &EventManager::OnSceneLoad,
                           &EventManager::OnAfterLifeSequenceLoad, &EventManager::OnAfterLifeCompleted})
        event->Clear();
}

// Handlers of a previous engine's objects must not survive into the next run.
[[maybe_unused]] const bool kHubReset = RegisterStaticReset(ClearHub);

}  // namespace

void EventManager::SceneStartEvent() { OnSceneStart.Invoke(); }
void EventManager::GameStartEvent() { OnGameStart.Invoke(); }
void EventManager::WinEvent() { OnWin.Invoke(); }
void EventManager::LoseEvent() { OnLose.Invoke(); }
void EventManager::SceneEndEvent() { OnSceneEnd.Invoke(); }
void EventManager::SceneLoadEvent() { OnSceneLoad.Invoke(); }

}  // namespace lifetrail
