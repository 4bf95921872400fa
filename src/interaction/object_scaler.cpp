#include "interaction/object_scaler.h"

#include "shell/owned_tween.h"


namespace lifetrail {

void ObjectScaler::ScaleObject(float scaleMultiplier) {
    _localScale = isConstant ? Vector3(scaleMultiplier) : _localScale * scaleMultiplier;
    OwnedBy(*this, Tween::Scale(transform(), _localScale, _scaleTime));
}

LT_REGISTER_COMPONENT(ObjectScaler, Component) {
    field("_scaleTime", &ObjectScaler::_scaleTime);
    field("isConstant", &ObjectScaler::isConstant);
    method("ScaleObject", &ObjectScaler::ScaleObject);
}

}  // namespace lifetrail
