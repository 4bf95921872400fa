#pragma once
// MachineCoins: the coins of a machine pop away one by one, first in the list first.

#include <vector>

#include "platform/anim/animation_curve.h"
#include "shell/game.h"

namespace lifetrail {

class MachineCoins : public Component {
    LT_REFLECT(MachineCoins);

public:
    /// Shrinks the next coin to nothing in 0.3 s; with none left, logs an error and does nothing.
    void PopCoin();

private:
    std::vector<Ref<Transform>> _coins;
    AnimationCurve _curve;  // ease of the pop
};

}  // namespace lifetrail
