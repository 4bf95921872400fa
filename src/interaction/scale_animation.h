#pragma once
// ScaleAnimation: a pop-in. Grows the object to _targetScale (OutBack) while turning it to the
// identity the shortest way (an object already there does not turn), now or after _delay.

#include "shell/game.h"

namespace lifetrail {

class ScaleAnimation : public Component {
    LT_REFLECT(ScaleAnimation);

public:
    void FireScaleAnimation();
    void FireScaleWithDelay() { StartRoutine(WaitAndFire()); }

private:
    Routine WaitAndFire();

    Vector3 _targetScale{1, 1, 1};
    float _animationTime = 0.5f;
    float _delay = 0;
};

}  // namespace lifetrail
