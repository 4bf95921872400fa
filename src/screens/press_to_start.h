#pragma once
// PressToStart: the pre-game overlay's first tap starts the game (EventManager's game-start
// event), and the game start hides the overlay.

#include "shell/game.h"

namespace lifetrail {

class PressToStart : public Component {
    LT_REFLECT(PressToStart);

public:
    /// EventManager::OnGameStart, while enabled.
    void OnGameStart();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<GameObject> _preGameCanvas;  // the overlay waiting for the first tap
};

}  // namespace lifetrail
