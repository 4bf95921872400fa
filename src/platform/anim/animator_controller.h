#pragma once
// AnimatorController: the plain data of an animation state machine, shared by every Animator that
// plays it. Built in code or parsed from JSON (controller_json.h); an Animator refuses one that
// does not Validate.
//
// Per layer: states (a clip, or a 1D blend tree over a float parameter), transitions out of each
// state and from any state. A transition fires when all its conditions hold and, with an exit time,
// when the state's normalized time passes it; firing resets the triggers its conditions name.
// Override layers (every layer after the first) blend over the layers before them by their weight,
// on the transforms their own clips animate.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/data/field_codec.h"

namespace lt {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;  // bools only; a trigger always starts unset
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalized time of the source state; below 1 it recurs every loop, from 1 on it is passed once.
    float exitTime = 1;
    float duration = 0.25f;  // cross-fade, seconds
    float offset = 0;        // normalized time the target state starts at
    bool canTransitionToSelf = true;  // any-state transitions only
};

/// One motion of a 1D blend tree and the parameter value at which it plays alone.
struct BlendMotion {
    float threshold = 0;
    std::shared_ptr<const AnimationClip> clip;
};

/// Blends the two motions whose thresholds surround the parameter's value; all motions share one
/// normalized time, so a walk and a run stay in step.
struct BlendTree1D {
    std::string parameter;
    std::vector<BlendMotion> motions;  // in ascending threshold order
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // used when there is no blend tree; may be empty (a still pose)
    std::optional<BlendTree1D> blendTree;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;  // the first layer always weighs 1
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's own
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    /// Empty when usable; otherwise the first problem, naming its place
    /// ("layer 'Base': state 'Run': transition to unknown state 'Jmp'").
    std::string Validate() const;
};

/// In files a controller asset, { "asset": "anim/character.json" } (read by
/// ParseAnimatorController, once per file), or null for none.
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<const AnimatorController>& value, ReadContext& context);
};

}  // namespace lt
