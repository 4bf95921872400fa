/*
 * Turns the steps' callbacks into tweens tied to this component, and the fall into a delayed
 * routine. The target's transform is read once, when the tween is made, so the target may move on
 * without bending the path. Start settles which animator and ragdoll are used, so it must have run
 * before a trigger or a fall is asked for.
 */
#include "scenario/cutscene/actor_controller.h"

#include "shell/owned_tween.h"


namespace lifetrail {
namespace {
constexpr float kJumpHeight = 2;
}  // namespace

// The references set in the fields remain in use only where the own object lacks that component.
void ActorController::Start() {
    if (Animator* own = GetComponent<Animator>()) _animator = own;
    if (NpcRagdoll* own = GetComponent<NpcRagdoll>()) _ragdoll = own;
}

void ActorController::MoveToObject(Ref<GameObject> target) {
    OwnedBy(*this, Tween::Move(transform(), target->transform().position(), duration)).SetEase(Ease::Linear);
}

void ActorController::RotateToObject(Ref<GameObject> target) {
    OwnedBy(*this, Tween::LookAt(transform(), target->transform().position(), duration)).SetEase(Ease::Linear);
}

void ActorController::SetRotationAsTarget(Ref<GameObject> target) {
    OwnedBy(*this, Tween::Rotate(transform(), target->transform().rotation(), duration)).SetEase(Ease::Linear);
}

// The hop speeds up and slows down, where the other moves run at an even pace.
void ActorController::JumpToTarget(Ref<GameObject> target) {
    OwnedBy(*this, Tween::Jump(transform(), target->transform().position(), kJumpHeight, 1, duration))
        .SetEase(Ease::InOutQuad);
}

Routine ActorController::WaitAndOpenRagdoll(float delay) {
    co_await Seconds(delay);
    // EnableRagdoll() switches off only the animator on the ragdoll's own object; _animator may
    // sit elsewhere when it came from the field.
    _animator->SetEnabled(false);
    // The plain form fires no callback and pushes the body up and backwards.
    _ragdoll->EnableRagdoll();
}

LT_REGISTER_COMPONENT(ActorController, Component) {
    field("_animator", &ActorController::_animator).doc("the one on its own object wins");
    field("_ragdoll", &ActorController::_ragdoll).doc("the one on its own object wins");
    field("duration", &ActorController::duration).range(0, 60).unit("s").doc("length of every move, turn and jump");
    method("MoveToObject", &ActorController::MoveToObject);
    method("RotateToObject", &ActorController::RotateToObject);
    method("SetRotationAsTarget", &ActorController::SetRotationAsTarget);
    method("JumpToTarget", &ActorController::JumpToTarget);
    method("SetAnimatorTrigger", &ActorController::SetAnimatorTrigger);
    method("OpenRagdollAfterDelay", &ActorController::OpenRagdollAfterDelay);
    method("SetDuration", &ActorController::SetDuration);
}

}  // namespace lifetrail
