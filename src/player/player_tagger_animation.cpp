/*
 * Plays a one-shot slap by raising the weight of its animation layer, firing the trigger and
 * handing the weight over to a fade routine that this component runs.
 */
#include "player/player_tagger_animation.h"

#include "interaction/layer_weight_fade.h"

namespace lifetrail {
namespace {
constexpr int kSlapLayer = 1;
constexpr float kHoldTime = 1.0f;
constexpr float kFadeTime = 0.5f;
}  // namespace

void PlayerTaggerAnimation::PlayTagAnimation() {
    _animator->SetLayerWeight(kSlapLayer, 1);
    _animator->SetTrigger("SlapTrigger");
    StartRoutine(FadeLayerWeight(this, _animator, kSlapLayer, kHoldTime, kFadeTime));
}

LT_REGISTER_COMPONENT(PlayerTaggerAnimation, Component) {
    method("PlayTagAnimation", &PlayerTaggerAnimation::PlayTagAnimation);
}

}  // namespace lifetrail
