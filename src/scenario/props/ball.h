#pragma once
// Ball: kicked when the player's character runs into it: an impulse of 20 times the horizontal
// direction from the ball to the character, and 6 up, at the first contact point.

#include "platform/physics/rigidbody.h"
#include "shell/game.h"

namespace lifetrail {

class Ball : public Component {
    LT_REFLECT(Ball);

protected:
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<Rigidbody> _rigidbody;
};

}  // namespace lifetrail
