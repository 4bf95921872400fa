#pragma once
// MoveBulletToTarget: the cutscenes' homing shot. While it has a target it moves straight towards
// the target's current position at _moveSpeed; the first collision damages a Health on the other
// object, if any, and switches the shot off.

#include "shell/game.h"

namespace lifetrail {

class MoveBulletToTarget : public Component {
    LT_REFLECT(MoveBulletToTarget);

public:
    /// Null: the shot stays where it is.
    void SetTarget(Transform* target) { _targetTransform = target; }

protected:
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void SetTargetObject(GameObject* target);  // the designer callbacks' form

    Ref<Transform> _targetTransform;  // may be empty
    float _moveSpeed = 10;            // units per second
};

}  // namespace lifetrail
