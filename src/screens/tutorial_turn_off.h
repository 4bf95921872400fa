#pragma once
// TutorialTurnOff: the tutorial overlay closes itself 3 s after the first tap; later taps change
// nothing.

#include "shell/game.h"

namespace lifetrail {

class TutorialTurnOff : public Component {
    LT_REFLECT(TutorialTurnOff);

public:
    bool startedClosing = false;

protected:
    void Update() override;

private:
    Routine WaitAndClose();
};

}  // namespace lifetrail
