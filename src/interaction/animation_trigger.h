#pragma once
// AnimationTrigger: sets an animation trigger on its object's controller _animationStartDelay
// seconds after each call; every call waits on its own.

#include <string>

#include "platform/anim/animator.h"
#include "shell/game.h"

namespace lifetrail {

class AnimationTrigger : public Component {
    LT_REFLECT(AnimationTrigger);

public:
    void TriggerAnimation(std::string triggerName) { StartRoutine(WaitAndTrigger(std::move(triggerName))); }

protected:
    void Awake() override { _animator = GetComponent<Animator>(); }

private:
    Routine WaitAndTrigger(std::string triggerName);

    float _animationStartDelay = 0;
    Ref<Animator> _animator;  // on the same object
};

}  // namespace lifetrail
