/*
 * Carries the shared body of a segment's character from placement to disappearance. The appear
 * callback and the joystick's notifications set _canMove, and the pausing calls clear it; Steer
 * does not test it, so that check belongs to its caller. A joystick has to be subscribed before
 * steering, and DisablePlayer undoes the subscription at the end.
 */
#include "player/segment_character.h"

#include "player/character_motion.h"
#include "player/player_movement.h"
#include "shell/scene_instance.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lifetrail {

const int SegmentCharacter::Blend = Animator::StringToHash("Blend");

void SegmentCharacter::Awake() {
    SegmentElement::Awake();
    _cam = Camera::main();
    _pathAgent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
}

void SegmentCharacter::PlaceForStart() {
    if (!_segment->IsCloneSegment) {
        // Starts where the previous stage's character stood; the first stage is its own previous.
        SegmentController& controller = SceneInstance<SegmentController>::Require(*this);
        const Transform& previous = controller.PreviousSegment()->SegmentPlayer()->transform();
        transform().SetPositionAndRotation(previous.position(), previous.rotation());
    }
    // The agent comes on after the placement, so it starts from the final position rather than
    // from where the scene put the character.
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(true);
}

void SegmentCharacter::AnimateIn(bool letMoveAtEnd) {
    const Ref<SegmentCharacter> self = this;
    character_motion::Appear(*this, *_model, [self, letMoveAtEnd] {
        // Set before the event, so a listener of OnPlayerActive already sees CanMove() as true
        // when movement was granted.
        if (letMoveAtEnd) self->_canMove = true;
        self->OnPlayerActive.Invoke();
    });
}

// Turns first and then walks along the new facing, so the character never slides sideways towards
// the direction. With _moveSpeed 5, a half-deflected stick (m = 0.5) and a 0.02 s frame, the step
// is 0.02 * 5 * 0.5 = 0.05 units. The blend follows m even when walk is false.
void SegmentCharacter::Steer(Vector3 direction, bool walk) {
    Transform& self = transform();
    const float dt = Time::deltaTime();
    character_motion::TurnTowards(self, direction, _turnRate, dt);
    const float m = Magnitude(_joystick->Direction());
    if (walk) _pathAgent->Move(self.forward() * (dt * _moveSpeed * m));
    if (Animator* animator = _animator.Get()) character_motion::FollowBlend(*animator, Blend, m, dt);
}

void SegmentCharacter::DisablePlayer() {
    transform().SetParent(nullptr, true);
    _canMove = false;
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(false);
    SetBlend(0);
    // Without this, a later enable notification from the joystick would set _canMove again on a
    // character that is leaving.
    UnsubscribeJoystick();
    character_motion::Disappear(*this, *_model, gameObject());
}

void SegmentCharacter::HidePlayerRenderer() { _model->SetActive(false); }

void SegmentCharacter::DisableMovementTemporary() {
    SetBlend(0);
    _canMove = false;
}

// Switches the component itself off, which EnableMovement does not undo; the temporary variant
// only clears _canMove.
void SegmentCharacter::DisableMovement() {
    SetBlend(0);
    SetEnabled(false);
}

void SegmentCharacter::SetBlend(float value) {
    // A character switched off (its segment over) has no animation left to settle; an interstitial
    // on the end screen still pauses it.
    Animator* animator = _animator.Get();
    if (animator && animator->isActiveAndEnabled()) animator->SetFloat(Blend, value);
}

void SegmentCharacter::SubscribeJoystick(FloatingJoystick* joystick) {
    // Only the latest joystick is remembered, so the old one must be unsubscribed before another
    // is passed, or its handlers stay attached.
    _joystick = joystick;
    if (!joystick) return;
    joystick->OnJoystickDisable().Add(this, &SegmentCharacter::DisableMovementTemporary);
    joystick->OnJoystickEnable().Add(this, &SegmentCharacter::EnableMovement);
}

void SegmentCharacter::UnsubscribeJoystick() {
    FloatingJoystick* joystick = _joystick.Get();
    if (!joystick) return;
    joystick->OnJoystickDisable().Remove(this, &SegmentCharacter::DisableMovementTemporary);
    joystick->OnJoystickEnable().Remove(this, &SegmentCharacter::EnableMovement);
}

LT_REGISTER_COMPONENT(SegmentCharacter, StagePlayer) {
    field("_turnRate", &SegmentCharacter::_turnRate).range(0, 100).doc("how fast the character turns to the stick");
    field("_moveSpeed", &SegmentCharacter::_moveSpeed).range(0, 50).unit("units/s").doc("walking speed at full stick");
    field("_model", &SegmentCharacter::_model);
    method("ActivatePlayer", &SegmentCharacter::ActivatePlayer);
    method("DisablePlayer", &SegmentCharacter::DisablePlayer);
    method("HidePlayerRenderer", &SegmentCharacter::HidePlayerRenderer);
    method("DisableMovementTemporary", &SegmentCharacter::DisableMovementTemporary);
    method("EnableMovement", &SegmentCharacter::EnableMovement);
    method("DisableMovement", &SegmentCharacter::DisableMovement);
    method("DecreaseSpeed", &SegmentCharacter::DecreaseSpeed);
}

}  // namespace lifetrail
