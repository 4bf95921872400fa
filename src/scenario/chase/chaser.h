#pragma once
// The chase game. A Chaser runs at its target on the navigation mesh; once close enough it shows
// its warning sign, lunges for 0.5 s and jumps. A jump that comes within 0.8 units of the target
// catches it: the target's ChaseTarget and the chaser fire their callbacks and the chase is over.
// A missed jump leaves the chaser getting up and running again, with no new attack for 2 s.

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/scene/sprite_renderer.h"
#include "segments/condition_output.h"

namespace lifetrail {

/// On the chased character, next to its path-finding agent.
class ChaseTarget : public ConditionOutput {
    LT_REFLECT(ChaseTarget);

public:
    /// Fires the callback, then stops and switches off the agent.
    void Caught();

protected:
    void Awake() override;

private:
    Ref<NavMeshAgent> _agent;  // on its own object
};

class Chaser : public ConditionOutput {
    LT_REFLECT(Chaser);

public:
    void EnableChasing();
    /// Ends the per-frame chase from any state; an attack or get-up under way runs on.
    void StopChasing();

protected:
    void Awake() override;
    void Update() override;

private:
    Routine JumpOverTarget();
    Routine GetUpAndMove();
    /// Catches the target: its callback, the chaser's relay listener, the chaser's callback.
    void CatchTarget();
    float DistanceToTarget() const;

    Ref<Transform> _targetTransform;  // carries a ChaseTarget
    float _targetMoveSpeed = 0;       // units/s the target is assumed to run during the jump
    float _jumpStartDistance = 0;     // the attack starts this close
    float _animationTime = 0;         // seconds of the jump
    Ref<SpriteRenderer> _indicator;   // shown from the attack until the jump

    // Found on creation, on its own object.
    Ref<NavMeshAgent> _agent;
    Ref<Animator> _animator;

    bool _canChase = false;
    bool _isJumping = false;  // from the attack until the chaser is up again
    Vector3 _jumpDirection{0, 0, 0};
    float _nextDistanceCheckTime = 0;  // game clock; no attack before it
};

}  // namespace lifetrail
