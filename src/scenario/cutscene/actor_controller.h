#pragma once
// ActorController: an actor of a cutscene, moved by the steps' designer callbacks. Every move,
// turn and jump lasts `duration` as it was when the move started, and aims at where its target
// was at that moment. An actor that falls needs an NpcRagdoll on its own object.

#include <string>

#include "platform/anim/animator.h"
#include "scenario/combat/npc_ragdoll.h"
#include "shell/game.h"

namespace lifetrail {

class ActorController : public Component {
    LT_REFLECT(ActorController);

public:
    void MoveToObject(Ref<GameObject> target);
    /// Turns to face the target's position (no axis held).
    void RotateToObject(Ref<GameObject> target);
    /// Turns to the target's rotation.
    void SetRotationAsTarget(Ref<GameObject> target);
    /// One hop, 2 units high, onto the target's position.
    void JumpToTarget(Ref<GameObject> target);
    void SetAnimatorTrigger(std::string trigger) { _animator->SetTrigger(trigger); }
    /// After `delay` seconds the animation stops and the body falls limp, without a push direction.
    void OpenRagdollAfterDelay(float delay) { StartRoutine(WaitAndOpenRagdoll(delay)); }
    void SetDuration(float inputDuration) { duration = inputDuration; }

protected:
    void Start() override;

private:
    Routine WaitAndOpenRagdoll(float delay);

    Ref<Animator> _animator;   // the one on its own object wins
    Ref<NpcRagdoll> _ragdoll;  // the one on its own object wins
    float duration = 0;        // seconds of every move, turn and jump
};

}  // namespace lifetrail
