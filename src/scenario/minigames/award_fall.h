#pragma once
// AwardFall: the character reaches for an award that falls on it, and the life ends there: 1 s
// after the reach the award drops under physics, 1.3 s later the segment fails.

#include "shell/game.h"

namespace lifetrail {

class AwardFall : public Component {
    LT_REFLECT(AwardFall);

public:
    void EnablePhysics();

private:
    Routine Fall();
};

}  // namespace lifetrail
