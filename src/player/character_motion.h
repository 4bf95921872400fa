#pragma once
// The steps both player movement components share: the per-frame turn and "Blend" follow, and
// the spin-and-grow / spin-and-shrink animations of the character's body.

#include <functional>

#include "platform/anim/animator.h"
#include "shell/game.h"

namespace lifetrail::character_motion {

/// Turns `self` towards `direction` by amount clamp01(turnRate x dt), about the vertical axis
/// only: the X and Z angles are kept. A zero direction changes nothing.
void TurnTowards(Transform& self, Vector3 direction, float turnRate, float dt);

/// Moves the animator's "Blend" towards `deflection` by clamp01(dt x 12).
void FollowBlend(Animator& animator, int blendId, float deflection, float dt);

/// Shows `model` at scale zero; after 0.3 s spins it once (+360 about Y, default ease) and grows it
/// to one (OutBack), both over 0.5 s; onGrown runs when the growth ends. The owner owns the tweens.
void Appear(const Component& owner, GameObject& model, std::function<void()> onGrown);

/// After 0.8 s spins `model` once and shrinks it to zero (InBack), both over 0.5 s; then switches
/// `character` off. The owner owns the tweens.
void Disappear(const Component& owner, GameObject& model, GameObject& character);

}  // namespace lifetrail::character_motion
