#include "interaction/layer_weight_fade.h"

#include "shell/owned_tween.h"

#include <memory>


namespace lifetrail {

Routine FadeLayerWeight(Ref<Component> owner, Ref<Animator> animator, int layer, float wait, float duration) {
    co_await Seconds(wait);
    // Shared with the tween: a routine stopped early must not leave the tween writing into its
    // frame; the tween alone then runs out harmlessly.
    auto value = std::make_shared<float>(1.0f);
    OwnedBy(*owner, Tween::Value([] { return 1.0f; }, [value](float v) { *value = v; }, 0.0f, duration));
    while (*value > 0) {
        animator->SetLayerWeight(layer, *value);
        co_await NextFrame();
    }
}

}  // namespace lifetrail
