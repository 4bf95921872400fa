#pragma once
// The restart controls. RestartPanel shows itself (its own image and first child) and reloads the
// active scene by name; RestartButton reloads the stored current level through the scene system.

#include "platform/ui/button.h"
#include "shell/game.h"

namespace lifetrail {

class RestartPanel : public Component {
    LT_REFLECT(RestartPanel);

public:
    void EnableRestartPanel();
    /// Whichever scene is active, again.
    void RestartScene();
};

class RestartButton : public Component {
    LT_REFLECT(RestartButton);

public:
    /// The level that "CurrentLevel" names, through the scene system's level order.
    void RestartLevel();

protected:
    void Awake() override;

private:
    Ref<Button> _restartButton;  // the button on this object
};

}  // namespace lifetrail
