/*
 * Tweens towards a stored target scale, so a call made in mid-tween multiplies that target and not
 * the size shown at the moment.
 */
#include "interaction/object_scaler.h"

#include "shell/owned_tween.h"


namespace lifetrail {

void ObjectScaler::ScaleObject(float scaleMultiplier) {
    // From (1, 1, 1), calls with 2 and then 3 aim for 2 and then 6; with isConstant, for 2 and
    // then 3.
    _localScale = isConstant ? Vector3(scaleMultiplier) : _localScale * scaleMultiplier;
    OwnedBy(*this, Tween::Scale(transform(), _localScale, _scaleTime));
}

LT_REGISTER_COMPONENT(ObjectScaler, Component) {
    field("_scaleTime", &ObjectScaler::_scaleTime).range(0, 10).unit("s").doc("time to reach the new scale");
    field("isConstant", &ObjectScaler::isConstant)
        .doc("the call's value is the new scale; otherwise it multiplies the current one");
    method("ScaleObject", &ObjectScaler::ScaleObject);
}

}  // namespace lifetrail
