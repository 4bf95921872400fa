#pragma once
// The fade of an animation layer's weight that several components start: wait, tween a value
// from 1 to 0 over `duration` (default ease) and write it to the layer every frame while it is
// above 0. The frame on which the value reaches 0 writes nothing and ends the routine, so the
// last weight written is the last value above 0.

#include "platform/anim/animator.h"
#include "shell/game.h"

namespace lifetrail {

/// Start it with the owner's StartRoutine; the owner also owns its tween.
Routine FadeLayerWeight(Ref<Component> owner, Ref<Animator> animator, int layer, float wait, float duration);

}  // namespace lifetrail
