#pragma once
// JoystickFinder: lets designer callbacks hide the scene's joystick.

#include "shell/game.h"

namespace lifetrail {

class JoystickFinder : public Component {
    LT_REFLECT(JoystickFinder);

public:
    /// Asks the segment controller to hide the joystick's object.
    void CloseJoystick();
};

}  // namespace lifetrail
