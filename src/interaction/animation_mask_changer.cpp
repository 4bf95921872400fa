#include "interaction/animation_mask_changer.h"

#include "interaction/layer_weight_fade.h"

namespace lifetrail {
namespace {
constexpr float kFadeTime = 1.0f;
}  // namespace

// The raise must come first: it stops all routines, so a fade started before it would be cancelled
// at once. With a mask time of 0 the layer simply stays at full weight.
void AnimationMaskChanger::SetWeight() {
    SetWeightConst();
    if (_maskTime > 0) StartRoutine(FadeLayerWeight(this, _animator, _layerIndex, _maskTime, kFadeTime));
}

void AnimationMaskChanger::SetWeightConst() {
    // A fade left running would overwrite the full weight on its next frame.
    StopAllRoutines();
    _animator->SetLayerWeight(_layerIndex, 1);
}

LT_REGISTER_COMPONENT(AnimationMaskChanger, Component) {
    field("_maskTime", &AnimationMaskChanger::_maskTime).range(0, 60).unit("s")
        .doc("above 0: the layer fades out this long after it was raised");
    field("_layerIndex", &AnimationMaskChanger::_layerIndex).range(0, 16).doc("animator layer whose weight changes");
    method("SetWeight", &AnimationMaskChanger::SetWeight);
    method("SetWeightConst", &AnimationMaskChanger::SetWeightConst);
    method("ResetWeight", &AnimationMaskChanger::ResetWeight);
}

}  // namespace lifetrail
