#pragma once
// AnimationSystem: evaluates every enabled Animator once a frame, after the tweens, in the order
// they were enabled.

#include <vector>

#include "platform/core/engine.h"

namespace lt {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    static constexpr int kOrder = 300;  // after tweens (a tween may drive a parameter)

    void FrameUpdate(float deltaTime, float unscaledDeltaTime) override;

    // Animators join on enable and leave on disable.
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> _animators;
};

}  // namespace lt
