#pragma once
// PressToStart: the pre-game overlay's first tap starts the game (EventManager's game-start
// event), and the game start hides the overlay. In a level the overlay shows only once the
// current stage's character has appeared and can move: a tap and a drag before then would find
// it still spinning in, and the drag would be lost.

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
    /// No stage character, or the current one can move.
    static bool CharacterReady();

    Ref<GameObject> _preGameCanvas;  // the overlay waiting for the first tap
    bool _started = false;
};

}  // namespace lifetrail
