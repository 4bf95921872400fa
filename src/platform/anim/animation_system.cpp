/*
 * Calls each registered Animator once a frame. It holds plain pointers, so an Animator must be
 * removed before it is destroyed.
 */
#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"

namespace lt {

void AnimationSystem::FrameUpdate(float deltaTime, float /*unscaledDeltaTime*/) {
    for (Animator* animator : _animators) {
        // Caught per animator, so one failure does not stop the others.
        try {
            animator->Evaluate(deltaTime);
        } catch (const std::exception& error) {
            Engine::ReportError(animator, "animation", error);
        }
    }
}

void AnimationSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice a frame.
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) { std::erase(_animators, &animator); }

}  // namespace lt
