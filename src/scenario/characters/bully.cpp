/*
 * A trigger contact starts the slap and a delayed routine finishes it: OnTriggerEnter halts the
 * player and plays the turn and the animation, then Slap fells the target, frees the player and
 * fades the layer. Each new slap first stops the bully's earlier routines, so two never overlap.
 * BullyTargetEnv uses no routine and reacts in the collision handler itself.
 */
#include "scenario/characters/bully.h"

#include "interaction/layer_weight_fade.h"
#include "player/player_movement.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {
constexpr int kSlapLayer = 1;
constexpr float kTurnTime = 0.3f;
constexpr float kHitDelay = 0.5f;
constexpr float kFadeTime = 1;
}  // namespace

void BullyTarget::ForceRagdoll() {
    Ref<Collider>(GetComponent<Collider>())->SetEnabled(false);
    Ref<Animator>(GetComponent<Animator>())->SetEnabled(false);
    Rigidbody& body = *_forceRb;
    body.AddForceAtPosition(transform().up() * _forceAmount, body.transform().position(), ForceMode::Impulse);
    // Fired last, so handlers find the target already limp and pushed.
    FireCallback();
}

void Bully::Awake() {
    _playerMovement = GetComponent<PlayerMovement>();
    _animator = GetComponent<Animator>();
}

void Bully::OnTriggerEnter(Collider& other) {
    BullyTarget* target = other.gameObject().GetComponent<BullyTarget>();
    if (!target) return;
    // This also ends a fade left from the previous slap, which would otherwise pull layer 1 down
    // during the new one.
    StopAllRoutines();  // a slap under way is cut short: its target stays up
    _playerMovement->DisableMovementTemporary();
    // The 0.3 s turn is over before the hit at 0.5 s. The target's position is taken once and not
    // followed.
    OwnedBy(*this, Tween::LookAt(transform(), target->transform().position(), kTurnTime));
    _animator->SetLayerWeight(kSlapLayer, 1);
    _animator->SetTrigger("SlapTrigger");
    StartRoutine(Slap(target));
}

Routine Bully::Slap(Ref<BullyTarget> target) {
    co_await Seconds(kHitDelay);
    target->ForceRagdoll();
    _playerMovement->EnableMovement();
    co_await FadeLayerWeight(this, _animator, kSlapLayer, 0, kFadeTime);
}

void BullyTargetEnv::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject().GetComponent<Bully>()) return;
    _rigidbody->AddForceAtPosition(vec3::up * _forceAmount, collision.contacts.at(0).point, ForceMode::Impulse);
}

LT_REGISTER_COMPONENT(BullyTarget, ConditionOutput) {
    field("_forceRb", &BullyTarget::_forceRb).doc("the body part that is pushed");
    field("_forceAmount", &BullyTarget::_forceAmount).range(0, 5000).doc("impulse of the slap");
    method("ForceRagdoll", &BullyTarget::ForceRagdoll);
}

LT_REGISTER_COMPONENT(Bully, Component) {}

LT_REGISTER_COMPONENT(BullyTargetEnv, Component) {
    field("_forceAmount", &BullyTargetEnv::_forceAmount).range(0, 5000).doc("impulse of the slap");
}

}  // namespace lifetrail
