#pragma once
// The bully scenario. Bully sits on the player's character: walking into a BullyTarget pauses the
// player, turns it to the target and slaps (layer 1 up, "SlapTrigger"); 0.5 s later the target
// falls and the player walks on while layer 1 fades over 1 s. Touching a second target during a
// slap cuts the first one short: that target never falls. A BullyTargetEnv object hit by the
// bully jumps.

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "segments/condition_output.h"

namespace lifetrail {

class PlayerMovement;

class BullyTarget : public ConditionOutput {
    LT_REFLECT(BullyTarget);

public:
    /// Goes limp: its collider and animation controller off, _forceRb pushed along its up.
    void ForceRagdoll();

private:
    Ref<Rigidbody> _forceRb;  // the body part that is pushed
    float _forceAmount = 0;   // impulse
};

class Bully : public Component {
    LT_REFLECT(Bully);

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Slap(Ref<BullyTarget> target);

    Ref<PlayerMovement> _playerMovement;  // on its own object
    Ref<Animator> _animator;              // on its own object
};

class BullyTargetEnv : public Component {
    LT_REFLECT(BullyTargetEnv);

protected:
    void Awake() override { _rigidbody = GetComponent<Rigidbody>(); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    float _forceAmount = 0;    // impulse
    Ref<Rigidbody> _rigidbody; // on its own object
};

}  // namespace lifetrail
