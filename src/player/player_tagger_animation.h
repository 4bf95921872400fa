#pragma once
// PlayerTaggerAnimation: the slap of a tag game on animation layer 1: full weight and the
// "SlapTrigger" at once, then after 1 s a 0.5 s fade of the layer. Calls in quick succession each
// run their own fade, all writing the weight until each ends.

#include "platform/anim/animator.h"
#include "shell/game.h"

namespace lifetrail {

class PlayerTaggerAnimation : public Component {
    LT_REFLECT(PlayerTaggerAnimation);

public:
    void PlayTagAnimation();

protected:
    void Awake() override { _animator = GetComponent<Animator>(); }

private:
    Ref<Animator> _animator;  // on the same object
};

}  // namespace lifetrail
