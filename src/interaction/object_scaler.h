#pragma once
// ObjectScaler: tweens its object's local scale to a target it keeps between calls, starting
// from the scale the object had at creation.

#include "shell/game.h"

namespace lifetrail {

class ObjectScaler : public Component {
    LT_REFLECT(ObjectScaler);

public:
    /// isConstant: the target becomes (m, m, m); otherwise it is multiplied by m, so calls compound.
    void ScaleObject(float scaleMultiplier);

protected:
    void Awake() override { _localScale = transform().localScale(); }

private:
    float _scaleTime = 0.5f;
    bool isConstant = false;
    Vector3 _localScale{1, 1, 1};
};

}  // namespace lifetrail
