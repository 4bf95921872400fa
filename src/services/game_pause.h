#pragma once
// GamePause: the reasons that hold the game's time scale at 0. An interstitial on screen, the
// no-connection overlay, the game being hidden, the open settings panel and the consent question
// each hold it; time runs again (scale 1) only when the last reason is released, so one of them
// ending never restarts time under another. A new engine starts with no reason held.

#include "shell/game.h"

namespace lifetrail {

enum class PauseReason { Interstitial, NoConnection, GameHidden, Settings, Consent };

class GamePause {
public:
    GamePause() = delete;

    static void Hold(PauseReason reason);
    static void Release(PauseReason reason);
    static bool IsHeld(PauseReason reason);
    static bool IsPaused();
};

}  // namespace lifetrail
