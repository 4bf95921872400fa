/*
 * Shrinks a surface before its segment and tweens it back to the remembered scale at the start.
 */
#include "scenario/props/water.h"

#include "shell/owned_tween.h"


namespace lifetrail {

namespace {

constexpr float kShrunkScale = 0.1f;
constexpr float kGrowTime = 1;

}  // namespace

void Water::Awake() {
    SegmentElement::Awake();
    _defaultScale = transform().localScale();
}

void Water::SegmentBeforeStart() {
    // Must be read before the shrink, or 0.1 would be remembered as the scale to grow to.
    _defaultScale = transform().localScale();
    transform().SetLocalScale(Vector3(kShrunkScale));
}

void Water::SegmentStart() { OwnedBy(*this, Tween::Scale(transform(), _defaultScale, kGrowTime)); }

LT_REGISTER_COMPONENT(Water, SegmentElement) {}

}  // namespace lifetrail
