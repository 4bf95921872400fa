/*
 * The collider moves through three states: Start switches it off, JumpOverPlayer switches it on
 * for the turn and the jump, and the first trigger contact with a PlayerRagdoll makes it solid.
 * Nothing here takes it back.
 */
#include "scenario/chase/npc_police_jumper.h"

#include "player/player_movement.h"
#include "player/player_ragdoll.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {
const int kJumpTrigger = Animator::StringToHash("JumpTrigger");
constexpr float kTurnTime = 0.3f;
}  // namespace

void NpcPoliceJumper::Awake() {
    _animator = GetComponent<Animator>();
    _collider = GetComponent<Collider>();
}

void NpcPoliceJumper::Start() { _collider->SetEnabled(false); }

void NpcPoliceJumper::JumpOverPlayer(Ref<GameObject> targetTransform) {
    _collider->SetEnabled(true);
    Ref<PlayerMovement> movement = targetTransform->GetComponent<PlayerMovement>();
    // The player is stopped first because its position is read only once for the turn below.
    movement->DisableMovement();
    OwnedBy(*this, Tween::LookAt(transform(), targetTransform->transform().position(), kTurnTime))
        .OnComplete([this] { _animator->SetTrigger(kJumpTrigger); });
}

void NpcPoliceJumper::OnTriggerEnter(Collider& other) {
    PlayerRagdoll* ragdoll = other.GetComponent<PlayerRagdoll>();
    // Other objects are ignored and leave the collider a trigger, so the jump can still reach the
    // player.
    if (!ragdoll) return;
    _collider->SetIsTrigger(false);
    ragdoll->EnableRagdoll(true);
}

LT_REGISTER_COMPONENT(NpcPoliceJumper, Component) {
    method("JumpOverPlayer", &NpcPoliceJumper::JumpOverPlayer);
}

}  // namespace lifetrail
