#pragma once
// EventManager: the game-wide hub through which the scene flow, the screens, the map, the ads and
// the analytics start-up talk without holding references to one another. Every event is
// parameterless; handlers run in the order they were added, and raising one nobody listens to
// does nothing. The hub is emptied whenever a new engine is made.

#include "shell/game.h"

namespace lifetrail {

class EventManager {
public:
    EventManager() = delete;

    // ---- The game's flow ----
    static inline Event<> OnSceneStart;  // a level scene's first frame
    static inline Event<> OnGameStart;   // the first tap on the pre-game screen
    static inline Event<> OnWin;         // level left with the final segment reached
    static inline Event<> OnLose;        // level left before the final segment
    static inline Event<> OnSceneEnd;    // after the outcome and the level analytics
    static inline Event<> OnSceneLoad;   // load the level that "CurrentLevel" names

    // ---- The afterlife, raised by the sequence that closes every level; the end screen listens ----
    static inline Event<> OnAfterLifeSequenceLoad;  // the afterlife scene is in place
    static inline Event<> OnAfterLifeCompleted;     // the afterlife has finished

    // ---- Raising the flow events (the afterlife raises its two itself) ----
    static void SceneStartEvent();
    static void GameStartEvent();
    static void WinEvent();
    static void LoseEvent();
    static void SceneEndEvent();
    static void SceneLoadEvent();
};

}  // namespace lifetrail
