#include "player/player_movement.h"

#include "player/player_ragdoll.h"

#include "player/character_motion.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "segments/scene_requirement.h"

namespace lifetrail {

const int PlayerMovement::Blend = Animator::StringToHash("Blend");

void PlayerMovement::Awake() {
    SegmentElement::Awake();
    _cam = Camera::main();
    _pathAgent = GetComponent<NavMeshAgent>();
    _animator = GetComponent<Animator>();
    // A character on the puppet ragdoll rig keeps its animator on its second child.
    const PlayerRagdoll* ragdoll = GetComponent<PlayerRagdoll>();
    if (ragdoll && ragdoll->UsesNewRagdollSystem() && transform().childCount() > 1)
        _animator = transform().GetChild(1).gameObject().GetComponent<Animator>();
}

void PlayerMovement::Update() {
    NavMeshAgent* agent = _pathAgent.Get();
    if (!_canMove || !agent) return;
    FloatingJoystick* joystick = _joystick.Get();
    if (!joystick) return;  // a scene without a joystick gives no input

    const float v = joystick->Vertical();
    const float h = joystick->Horizontal();
    const Vector3 forward = _isNonCameraDirection ? vec3::forward : _cam->transform().forward();
    const Vector3 right = _isNonCameraDirection ? vec3::right : _cam->transform().right();
    _dir = forward * v + right * h;

    Transform& self = transform();
    const float dt = Time::deltaTime();
    character_motion::TurnTowards(self, _dir, _turnRate, dt);
    const float m = Magnitude(joystick->Direction());
    if (agent->isOnNavMesh()) agent->Move(self.forward() * (dt * _moveSpeed * m));
    if (Animator* animator = _animator.Get()) character_motion::FollowBlend(*animator, Blend, m, dt);
}

void PlayerMovement::ActivatePlayer() {
    if (!_segment->IsCloneSegment) {
        // Starts where the previous stage's character stood; the first stage is its own previous.
        SegmentController& controller = Required(SegmentController::Instance(), "SegmentController");
        const Transform& previous = controller.PreviousSegment()->SegmentPlayer()->transform();
        transform().SetPositionAndRotation(previous.position(), previous.rotation());
    }
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(true);
    FloatingJoystick* joystick = FindFirstObjectByType<FloatingJoystick>();
    if (!joystick)
        if (SegmentController* controller = SegmentController::Instance()) joystick = controller->Joystick().Get();
    SubscribeJoystick(joystick);
    AnimateIn(true);
}

void PlayerMovement::EnablePlayer(Transform* oldPlayer) {
    if (oldPlayer) transform().SetPositionAndRotation(oldPlayer->position(), oldPlayer->rotation());
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(true);
    SubscribeJoystick(FindFirstObjectByType<FloatingJoystick>());
    AnimateIn(false);
}

void PlayerMovement::AnimateIn(bool letMoveAtEnd) {
    const Ref<PlayerMovement> self = this;
    character_motion::Appear(*_model, [self, letMoveAtEnd] {
        if (letMoveAtEnd) self->_canMove = true;
        self->OnPlayerActive.Invoke();
    });
}

void PlayerMovement::DisablePlayer() {
    transform().SetParent(nullptr, true);
    _canMove = false;
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(false);
    SetBlend(0);
    UnsubscribeJoystick();
    character_motion::Disappear(*_model, gameObject());
}

void PlayerMovement::HidePlayerRenderer() { _model->SetActive(false); }

void PlayerMovement::DisableMovementTemporary() {
    SetBlend(0);
    _canMove = false;
}

void PlayerMovement::DisableMovement() {
    SetBlend(0);
    SetEnabled(false);
}

void PlayerMovement::SetBlend(float value) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(Blend, value);
}

void PlayerMovement::SubscribeJoystick(FloatingJoystick* joystick) {
    _joystick = joystick;
    if (!joystick) return;
    joystick->OnJoystickDisable().Add(this, &PlayerMovement::DisableMovementTemporary);
    joystick->OnJoystickEnable().Add(this, &PlayerMovement::EnableMovement);
}

void PlayerMovement::UnsubscribeJoystick() {
    FloatingJoystick* joystick = _joystick.Get();
    if (!joystick) return;
    joystick->OnJoystickDisable().Remove(this, &PlayerMovement::DisableMovementTemporary);
    joystick->OnJoystickEnable().Remove(this, &PlayerMovement::EnableMovement);
}

LT_REGISTER_COMPONENT(PlayerMovement, SegmentElement) {
    field("_turnRate", &PlayerMovement::_turnRate);
    field("_moveSpeed", &PlayerMovement::_moveSpeed);
    field("_model", &PlayerMovement::_model);
    field("_isNonCameraDirection", &PlayerMovement::_isNonCameraDirection);
    method("ActivatePlayer", &PlayerMovement::ActivatePlayer);
    method("DisablePlayer", &PlayerMovement::DisablePlayer);
    method("HidePlayerRenderer", &PlayerMovement::HidePlayerRenderer);
    method("DisableMovementTemporary", &PlayerMovement::DisableMovementTemporary);
    method("EnableMovement", &PlayerMovement::EnableMovement);
    method("DisableMovement", &PlayerMovement::DisableMovement);
    method("DecreaseSpeed", &PlayerMovement::DecreaseSpeed);
}

}  // namespace lifetrail
