#pragma once
// NpcPoliceJumper: an officer who, when told, turns to the player and jumps on it (the jump is
// the animation's own motion). Its body counts only from then on: when it touches a character
// with a PlayerRagdoll, the body turns solid and the character goes limp.

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "shell/game.h"

namespace lifetrail {

class NpcPoliceJumper : public Component {
    LT_REFLECT(NpcPoliceJumper);

public:
    /// Stops the player at `targetTransform` (an object with a PlayerMovement), turns to it over
    /// 0.3 s and then jumps.
    void JumpOverPlayer(Ref<GameObject> targetTransform);

protected:
    void Awake() override;
    /// The body is off until the jump.
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Found on creation, on its own object.
    Ref<Animator> _animator;
    Ref<Collider> _collider;
};

}  // namespace lifetrail
