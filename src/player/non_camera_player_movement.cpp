#include "player/non_camera_player_movement.h"

#include "player/character_motion.h"
#include "player/player_movement.h"
#include "segments/scene_requirement.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"

namespace lifetrail {

void NonCameraPlayerMovement::Awake() {
    SegmentElement::Awake();
    _cam = Camera::main();
    _pathAgent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
}

void NonCameraPlayerMovement::Update() {
    if (!_canMove) return;
    FloatingJoystick* joystick = _joystick.Get();
    if (!joystick) return;  // a scene without a joystick gives no input

    const Transform& view = _cam->transform();
    dir = view.forward() * joystick->Vertical() + view.right() * joystick->Horizontal();
    Transform& self = transform();
    const float dt = Time::deltaTime();
    character_motion::TurnTowards(self, dir, _turnRate, dt);
    const float m = Magnitude(joystick->Direction());
    _pathAgent->Move(self.forward() * (dt * _moveSpeed * m));
    if (Animator* animator = _animator.Get()) character_motion::FollowBlend(*animator, PlayerMovement::Blend, m, dt);
}

void NonCameraPlayerMovement::ActivatePlayer() {
    SegmentController& controller = Required(SegmentController::Instance(), "SegmentController");
    if (!_segment->IsCloneSegment) {
        const Transform& previous = controller.PreviousSegment()->SegmentPlayer()->transform();
        transform().SetPositionAndRotation(previous.position(), previous.rotation());
    }
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(true);
    _joystick = controller.Joystick();
    if (FloatingJoystick* joystick = _joystick.Get()) {
        joystick->OnJoystickDisable().Add(this, &NonCameraPlayerMovement::DisableMovementTemporary);
        joystick->OnJoystickEnable().Add(this, &NonCameraPlayerMovement::EnableMovement);
    }
    const Ref<NonCameraPlayerMovement> self = this;
    character_motion::Appear(*_model, [self] {
        self->_canMove = true;
        self->OnPlayerActive.Invoke();
    });
}

void NonCameraPlayerMovement::DisablePlayer() {
    transform().SetParent(nullptr, true);
    _canMove = false;
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(false);
    SetBlend(0);
    UnsubscribeJoystick();
    character_motion::Disappear(*_model, gameObject());
}

void NonCameraPlayerMovement::HidePlayerRenderer() { _model->SetActive(false); }

void NonCameraPlayerMovement::DisableMovementTemporary() {
    SetBlend(0);
    _canMove = false;
}

void NonCameraPlayerMovement::DisableMovement() {
    SetBlend(0);
    SetEnabled(false);
}

void NonCameraPlayerMovement::SetBlend(float value) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(PlayerMovement::Blend, value);
}

void NonCameraPlayerMovement::UnsubscribeJoystick() {
    FloatingJoystick* joystick = _joystick.Get();
    if (!joystick) return;
    joystick->OnJoystickDisable().Remove(this, &NonCameraPlayerMovement::DisableMovementTemporary);
    joystick->OnJoystickEnable().Remove(this, &NonCameraPlayerMovement::EnableMovement);
}

LT_REGISTER_COMPONENT(NonCameraPlayerMovement, SegmentElement) {
    field("_turnRate", &NonCameraPlayerMovement::_turnRate);
    field("_moveSpeed", &NonCameraPlayerMovement::_moveSpeed);
    field("_model", &NonCameraPlayerMovement::_model);
    method("ActivatePlayer", &NonCameraPlayerMovement::ActivatePlayer);
    method("DisablePlayer", &NonCameraPlayerMovement::DisablePlayer);
    method("HidePlayerRenderer", &NonCameraPlayerMovement::HidePlayerRenderer);
    method("DisableMovementTemporary", &NonCameraPlayerMovement::DisableMovementTemporary);
    method("EnableMovement", &NonCameraPlayerMovement::EnableMovement);
    method("DisableMovement", &NonCameraPlayerMovement::DisableMovement);
    method("DecreaseSpeed", &NonCameraPlayerMovement::DecreaseSpeed);
}

}  // namespace lifetrail
