/*
 * Checks the data of an animation state machine and gives back the first problem as text, an empty
 * string meaning usable. Validate goes through the parameters first, then layer by layer through
 * the states and the any-state transitions. The helpers return only what is wrong, and Validate
 * puts the layer and the state in front. Nothing is changed or stored on the way.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <set>

namespace lt {
namespace {

const AnimatorParameter* FindParameter(const AnimatorController& controller, const std::string& name) {
    for (const auto& p : controller.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Equality tests take ints only, so a float compared with Equals is refused. The last return is
// reached only by a mode outside the enum.
bool ConditionFits(ConditionMode mode, AnimatorParameterType type) {
    using T = AnimatorParameterType;
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot: return type == T::Bool || type == T::Trigger;
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == T::Float || type == T::Int;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return type == T::Int;
    }
    return false;
}

bool HasState(const AnimatorLayer& layer, const std::string& name) {
    return std::any_of(layer.states.begin(), layer.states.end(), [&](const AnimatorState& s) { return s.name == name; });
}

// The target must be in the same layer. With neither conditions nor an exit time nothing would
// hold the transition back, so that is refused; a duration of 0 passes.
std::string CheckTransition(const AnimatorController& controller, const AnimatorLayer& layer, const AnimatorTransition& t) {
    if (!HasState(layer, t.to)) return "transition to unknown state '" + t.to + "'";
    if (t.conditions.empty() && !t.hasExitTime)
        return "transition to '" + t.to + "' has neither conditions nor an exit time";
    if (t.duration < 0) return "transition to '" + t.to + "' has a negative duration";
    for (const auto& c : t.conditions) {
        const AnimatorParameter* p = FindParameter(controller, c.parameter);
        if (!p) return "transition to '" + t.to + "': unknown parameter '" + c.parameter + "'";
        if (!ConditionFits(c.mode, p->type))
            return "transition to '" + t.to + "': condition does not suit parameter '" + c.parameter + "'";
    }
    return {};
}

std::string CheckState(const AnimatorController& controller, const AnimatorLayer& layer, const AnimatorState& state) {
    if (state.blendTree) {
        const BlendTree1D& tree = *state.blendTree;
        const AnimatorParameter* p = FindParameter(controller, tree.parameter);
        if (!p || p->type != AnimatorParameterType::Float)
            return "blend tree parameter '" + tree.parameter + "' is not a float parameter";
        if (tree.motions.empty()) return "blend tree has no motions";
        for (size_t i = 0; i < tree.motions.size(); ++i) {
            if (!tree.motions[i].clip) return "blend tree motion " + std::to_string(i) + " has no clip";
            // Equal thresholds fail too, as no value lies between them to blend over: 0, 2, 2
            // stops at the third motion. A single motion passes.
            if (i > 0 && tree.motions[i].threshold <= tree.motions[i - 1].threshold)
                return "blend tree thresholds must rise";
        }
    }
    for (const auto& t : state.transitions)
        if (std::string problem = CheckTransition(controller, layer, t); !problem.empty()) return problem;
    return {};
}

}  // namespace

std::string AnimatorController::Validate() const {
    std::set<std::string> names;
    for (const auto& p : parameters)
        if (p.name.empty() || !names.insert(p.name).second) return "parameter '" + p.name + "' is unnamed or repeated";
    if (layers.empty()) return "no layers";
    for (const auto& layer : layers) {
        const std::string where = "layer '" + layer.name + "': ";
        if (layer.states.empty()) return where + "no states";
        // An empty default stands for the first state, which exists because a layer without states
        // was refused just above.
        if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState))
            return where + "unknown default state '" + layer.defaultState + "'";
        // Made anew for each layer, so two layers may each have a state of the same name.
        std::set<std::string> stateNames;
        for (const auto& state : layer.states) {
            if (!stateNames.insert(state.name).second) return where + "state '" + state.name + "' is repeated";
            if (std::string problem = CheckState(*this, layer, state); !problem.empty())
                return where + "state '" + state.name + "': " + problem;
        }
        for (const auto& t : layer.anyStateTransitions)
            if (std::string problem = CheckTransition(*this, layer, t); !problem.empty())
                return where + "any state: " + problem;
    }
    return {};
}

}  // namespace lt
