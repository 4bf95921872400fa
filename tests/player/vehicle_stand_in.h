#pragma once
// Stands in for the scenario's vehicle, which the tail and the squeeze only recognise by the
// registered name of its component.

#include "shell/game.h"

namespace lifetrail::test {

class Vehicle : public Component {
    LT_REFLECT(Vehicle);
};

}  // namespace lifetrail::test
