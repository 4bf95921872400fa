#pragma once
// PositionChanger: puts its object back at a designer-set local position at once.

#include "shell/game.h"

namespace lifetrail {

class PositionChanger : public Component {
    LT_REFLECT(PositionChanger);

public:
    void ChangePosition() { transform().SetLocalPosition(_startPos); }

private:
    Vector3 _startPos{0, 0, 0};  // local
};

}  // namespace lifetrail
