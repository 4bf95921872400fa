/*
 * Polls the distance to one target on each frame; no earlier hit is remembered, so without
 * _disableSelf the callback repeats until the target leaves.
 */
#include "interaction/distance_checker.h"

namespace lifetrail {

void DistanceChecker::Update() {
    if (Distance(transform().position(), _targetTransform->position()) > _triggerDistance) return;
    _customCallback.Invoke();
    // Comes after the callback, so it prevails even if the callback enables this component.
    if (_disableSelf) SetEnabled(false);
}

LT_REGISTER_COMPONENT(DistanceChecker, Component) {
    field("_targetTransform", &DistanceChecker::_targetTransform);
    field("_triggerDistance", &DistanceChecker::_triggerDistance).range(0, 100).unit("m")
        .doc("the callback fires when the target is this close");
    field("_customCallback", &DistanceChecker::_customCallback);
    field("_disableSelf", &DistanceChecker::_disableSelf);
}

}  // namespace lifetrail
