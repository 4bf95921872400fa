#pragma once
// GameManager: one per level scene. Records the outcome of the level being played for the
// analytics sent when the level is left. No code clears isRestart or isFailPass: the next level
// scene brings a new GameManager whose flags start false.

#include "shell/connection_check.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class GameManager : public Component {
    LT_REFLECT(GameManager);

public:
    /// The first live GameManager created; later copies are not registered.
    static constexpr InstanceRule kInstanceRule = InstanceRule::FirstKept;

    bool didWin = false;      // false on the first frame; true after OnWin, false after OnLose
    bool isRestart = false;   // set by the end screen: restart after reaching the final segment
    bool isFailPass = false;  // set by the end screen: next level without the final segment
    /// Set in the scene; every segment start asks it to check the connection.
    Ref<ConnectionCheck> InternetChecker;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void WinGameManager();
    void LoseGameManager();
    void EventSetter(bool enable);
};

}  // namespace lifetrail
