#pragma once
// TailPart: a follower that, once given a slot of a TailGroupManager, dances, walks to the slot in
// a straight line (following it as it moves) and rides in it. A vehicle entering its trigger
// volume squashes it flat and stops its animation.

#include "platform/anim/animator.h"
#include "segments/condition_output.h"

namespace lifetrail {

class TailPart : public ConditionOutput {
    LT_REFLECT(TailPart);

public:
    void MoveAndJoinGroup(Transform& emptyTransform);

protected:
    void Awake() override { _animator = GetComponent<Animator>(); }
    void OnTriggerEnter(Collider& other) override;

private:
    Routine WalkToSlot(Ref<Transform> slot);

    float _speed = 5;  // world units per second towards its slot
    Ref<Animator> _animator;  // on the same object
};

}  // namespace lifetrail
