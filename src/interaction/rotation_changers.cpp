/*
 * Four designer-called turns, three tweened and one immediate. ObjectRotationChanger and
 * RotationToObject tie their callback to the end of the tween, while SelfRotator times its
 * callback with a separate wait.
 */
#include "interaction/rotation_changers.h"

#include "shell/owned_tween.h"


namespace lifetrail {
namespace {
// Seconds for both look-at turns; ObjectRotationChanger has a time of its own.
constexpr float kLookTime = 0.5f;
}  // namespace

void ObjectRotationChanger::RotateObject() {
    // The lambda holds a bare this, so the tween must not outlive the component; OwnedBy ties the
    // two together.
    OwnedBy(*this, Tween::LocalRotate(transform(), _targetRotation, _rotationTime)).OnComplete([this] {
        FireCallback();
    });
}

void RotationChanger::ResetRotation() {
    Log("rotate");
    // This is the world rotation: under a parent turned by 90 degrees, the object ends with a
    // local turn of -90.
    transform().SetRotation(Identity());
}

void RotationToObject::RotateToObject() {
    OwnedBy(*this, Tween::LookAt(transform(), _target->position(), kLookTime)).OnComplete([this] { FireCallback(); });
}

void SelfRotator::RotateToSelf(Ref<GameObject> targetObj) { StartRoutine(TurnAndCallBack(targetObj)); }

Routine SelfRotator::TurnAndCallBack(Ref<GameObject> targetObj) {
    OwnedBy(*this, Tween::LookAt(targetObj->transform(), transform().position(), kLookTime));
    // Counts from the start of the turn: a delay of 0.2 s fires with 0.3 s of turning left, one of
    // 0.8 s fires 0.3 s after the turn has ended.
    co_await Seconds(_callbackDelay);
    FireCallback();
}

LT_REGISTER_COMPONENT(ObjectRotationChanger, ConditionOutput) {
    field("_targetRotation", &ObjectRotationChanger::_targetRotation).doc("local Euler angles to turn to (degrees)");
    field("_rotationTime", &ObjectRotationChanger::_rotationTime).range(0, 10).unit("s")
        .doc("time to reach the target rotation");
    method("RotateObject", &ObjectRotationChanger::RotateObject);
}

LT_REGISTER_COMPONENT(RotationChanger, Component) { method("ResetRotation", &RotationChanger::ResetRotation); }

LT_REGISTER_COMPONENT(RotationToObject, ConditionOutput) {
    field("_target", &RotationToObject::_target);
    method("RotateToObject", &RotationToObject::RotateToObject);
}

LT_REGISTER_COMPONENT(SelfRotator, ConditionOutput) {
    field("_callbackDelay", &SelfRotator::_callbackDelay).range(0, 10).unit("s")
        .doc("from the turn's start to the callback");
    method("RotateToSelf", &SelfRotator::RotateToSelf);
}

}  // namespace lifetrail
