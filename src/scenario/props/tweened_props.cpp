/*
 * Three small components, each turning a public call into one tween on its own transform; they
 * share no state. GoblinBomb has two ways in: FireTween waits in a routine and then calls
 * GrenadeTween, which can also be called directly to skip the wait. End points are read once, when
 * the tween is made, so a target that moves afterwards is not followed.
 */
#include "scenario/props/tweened_props.h"

#include "platform/nav/nav_mesh_obstacle.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {

constexpr float kGateTurn = 90;
constexpr float kGateTime = 1;

}  // namespace

void GoblinBomb::FireTween() { StartRoutine(WaitAndThrow()); }

Routine GoblinBomb::WaitAndThrow() {
    co_await Seconds(_delay);
    GrenadeTween();
}

void GoblinBomb::GrenadeTween() {
    OwnedBy(*this, Tween::Move(transform(), _target->position(), _tweenTime)).SetEase(_tweenEase);
}

void SampleGate::OpenGate() {
    Ref<NavMeshObstacle>(GetComponent<NavMeshObstacle>())->SetEnabled(false);
    const float yaw = transform().eulerAngles().y;
    // The end angles are absolute, with x and z at 0, so a tilted gate would be levelled as it
    // turns. A yaw of 30 ends at -60.
    OwnedBy(*this, Tween::Rotate(transform(), Vector3(0, yaw - kGateTurn, 0), kGateTime)).SetEase(Ease::InOutBack);
}

void BullGroup::MoveGroup() {
    // The time is fixed, so the speed follows from the distance: 20 units in 10 s is 2 a second.
    OwnedBy(*this, Tween::Move(transform(), _movePointTransform->position(), _movementTime)).SetEase(Ease::Linear);
}

LT_REGISTER_COMPONENT(GoblinBomb, Component) {
    field("_delay", &GoblinBomb::_delay).range(0, 60).unit("s").doc("wait before the throw");
    field("_target", &GoblinBomb::_target);
    field("_tweenTime", &GoblinBomb::_tweenTime).range(0, 60).unit("s").doc("flight to the target");
    field("_tweenEase", &GoblinBomb::_tweenEase);
    method("FireTween", &GoblinBomb::FireTween);
    method("GrenadeTween", &GoblinBomb::GrenadeTween);
}

LT_REGISTER_COMPONENT(SampleGate, Component) { method("OpenGate", &SampleGate::OpenGate); }

LT_REGISTER_COMPONENT(BullGroup, Component) {
    field("_movePointTransform", &BullGroup::_movePointTransform);
    field("_movementTime", &BullGroup::_movementTime).range(0, 120).unit("s").doc("time to reach the move point");
    method("MoveGroup", &BullGroup::MoveGroup);
}

}  // namespace lifetrail
