#pragma once
// A character with one bone and clips that hold the bone at a fixed x, so the bone's x tells which
// states play and how they are blended.

#include <gtest/gtest.h>

#include "platform/anim/anim.h"
#include "platform/core/core.h"

namespace lt::test {

/// A clip that holds path's local position at (x, 0, 0).
inline std::shared_ptr<const AnimationClip> HoldX(float x, float length = 1, bool loop = true, std::string path = "Bone") {
    AnimationClip clip{"Hold" + std::to_string(x), length, loop, {}};
    clip.tracks.push_back({std::move(path), ClipProperty::LocalPosition, AnimationCurve::Constant(0, length, x),
                           AnimationCurve::Constant(0, length, 0), AnimationCurve::Constant(0, length, 0)});
    return std::make_shared<const AnimationClip>(std::move(clip));
}

inline AnimatorState StateOf(std::string name, std::shared_ptr<const AnimationClip> clip,
                             std::vector<AnimatorTransition> transitions = {}) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.transitions = std::move(transitions);
    return state;
}

inline AnimatorTransition To(std::string state, std::vector<AnimatorCondition> conditions, float duration = 0) {
    AnimatorTransition t;
    t.to = std::move(state);
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

class AnimatorTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& hero = GameObject::Create("Hero");
    Transform& bone = GameObject::Create("Bone", &hero.transform()).transform();
    Animator& animator = hero.AddComponent<Animator>();

    void Play(AnimatorController controller) {
        animator.SetController(std::make_shared<const AnimatorController>(std::move(controller)));
        ASSERT_NE(animator.controller(), nullptr);
    }
    float BoneX() const { return bone.localPosition().x; }
    std::string_view Current() const { return animator.GetCurrentAnimatorStateInfo(0).name; }
};

}  // namespace lt::test
