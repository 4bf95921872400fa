/*
 * Starts two independent tweens, a turn and a growth, at once or after a routine's wait; the
 * growth begins from whatever scale the object has then.
 */
#include "interaction/scale_animation.h"

#include "shell/owned_tween.h"


namespace lifetrail {

void ScaleAnimation::FireScaleAnimation() {
    // 360 degrees about y is the same orientation as 0. The turn lasts a fixed 1 s whatever
    // _animationTime is, so with the default 0.5 s the growth ends halfway through it.
    OwnedBy(*this, Tween::Rotate(transform(), Vector3(0, 360, 0), 1.0f, RotateMode::Fast));
    OwnedBy(*this, Tween::Scale(transform(), _targetScale, _animationTime)).SetEase(Ease::OutBack);
}

Routine ScaleAnimation::WaitAndFire() {
    co_await Seconds(_delay);
    FireScaleAnimation();
}

LT_REGISTER_COMPONENT(ScaleAnimation, Component) {
    field("_targetScale", &ScaleAnimation::_targetScale);
    field("_animationTime", &ScaleAnimation::_animationTime).range(0, 10).unit("s")
        .doc("time to grow to the target scale");
    field("_delay", &ScaleAnimation::_delay).range(0, 60).unit("s").doc("wait of FireScaleWithDelay");
    method("FireScaleAnimation", &ScaleAnimation::FireScaleAnimation);
    method("FireScaleWithDelay", &ScaleAnimation::FireScaleWithDelay);
}

}  // namespace lifetrail
