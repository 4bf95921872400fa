#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/anim/animation_system.h"
#include "platform/anim/animator_pose.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace lt {

using anim_detail::ChannelValue;
using anim_detail::PoseRig;

namespace {

// The definition's type decides which value counts: f for floats, i for integers, b for both bools
// and triggers. def points into the controller that the Animator holds.
struct Parameter {
    int hash;
    const AnimatorParameter* def;
    float f = 0;
    int i = 0;
    bool b = false;
};

// parameter is an index into Runtime::parameters and is used without a range check, so the name
// has to exist in the controller.
struct Condition {
    int parameter;
    ConditionMode mode;
    float threshold;
};

// to is an index into the states of the same layer, so a transition cannot cross layers.
struct Transition {
    int to;
    std::vector<Condition> conditions;
    const AnimatorTransition* def;
};

struct Motion {
    int clip;  // into the rig, -1: the rest pose
    float threshold;
    float length;
};

// A plain state has exactly one motion and blendParameter -1; a blend tree state has one motion
// per entry, in the tree's order.
struct State {
    const AnimatorState* def;
    int hash;
    std::vector<Motion> motions;
    int blendParameter = -1;
    std::vector<Transition> transitions;
};

// The first fields are compiled once; those from current on are playback state. next is -1 outside
// a fade, and nextTime, elapsed and duration mean something only while it is not. channels stays
// empty until the rig is bound.
struct Layer {
    const AnimatorLayer* def;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int defaultState = 0;
    std::vector<int> channels;

    int current = 0;
    float time = 0;  // normalized
    int next = -1;
    float nextTime = 0;
    float elapsed = 0;
    float duration = 0;
    float weight = 1;
};

// Passing normalized exit time e between prev and now: below 1 it recurs each loop.
bool PassesExitTime(float exitTime, float prev, float now) {
    // Counts the loops in which the exit point was reached: for 0.75, going from 1.7 to 1.8 raises
    // floor from 0 to 1 and passes, while 1.7 to 1.74 does not.
    if (exitTime < 1) return std::floor(now - exitTime) > std::floor(prev - exitTime);
    // From 1 upward the point lies at one fixed time, so a state playing forward passes it once.
    return prev < exitTime && now >= exitTime;
}

}  // namespace

// All that is derived from the controller plus the playback state. clips fixes the clip indices
// used by the motions and the rig, and buffer and pose are working storage reused between frames.
struct Animator::Runtime {
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<const AnimationClip*> clips;
    PoseRig rig;
    bool bound = false;
    std::vector<ChannelValue> buffer, pose;

    int ParameterIndex(const std::string& name) const {
        int hash = StringToHash(name);
        for (size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].hash == hash) return static_cast<int>(i);
        return -1;
    }

    // Blend weights of a state's motions for the current parameter values: at most two are nonzero.
    void Weights(const State& state, float out[], int& first, int& count) const {
        const auto& m = state.motions;
        first = 0;
        count = 1;
        out[0] = 1;
        if (state.blendParameter < 0 || m.size() < 2) return;
        // Thresholds have to be in ascending order. Values at or beyond either end play the end
        // motion alone.
        float v = parameters[state.blendParameter].f;
        if (v <= m.front().threshold) return;
        if (v >= m.back().threshold) {
            first = static_cast<int>(m.size()) - 1;
            return;
        }
        while (v >= m[first + 1].threshold) ++first;
        // The value is now below the next threshold and not below this one, so the divisor is
        // positive. With thresholds 0, 2 and 6, a value of 3 gives f = 0.25, hence 0.75 of the
        // second motion and 0.25 of the third.
        float f = (v - m[first].threshold) / (m[first + 1].threshold - m[first].threshold);
        out[0] = 1 - f;
        out[1] = f;
        count = 2;
    }

    // Blending motions of 1 and 2 seconds at 0.75 and 0.25 gives 1.25 seconds. A state without any
    // length counts as one second, so that Step can divide by the result.
    float Length(const State& state) const {
        float w[2];
        int first, count;
        Weights(state, w, first, count);
        float length = 0;
        for (int k = 0; k < count; ++k) length += w[k] * state.motions[first + k].length;
        return length > 0 ? length : 1.0f;
    }

    // All conditions must hold, and the exit time too if the transition has one. With neither, the
    // transition holds at once.
    bool Holds(const Transition& t, float prev, float now) const {
        for (const Condition& c : t.conditions) {
            const Parameter& p = parameters[c.parameter];
            // Greater and Less compare an integer parameter as a float; Equals and NotEqual
            // compare the integer with the threshold cut to a whole number, so 2.9 counts as 2.
            float value = p.def->type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
            bool ok = false;
            switch (c.mode) {
                case ConditionMode::If: ok = p.b; break;
                case ConditionMode::IfNot: ok = !p.b; break;
                case ConditionMode::Greater: ok = value > c.threshold; break;
                case ConditionMode::Less: ok = value < c.threshold; break;
                case ConditionMode::Equals: ok = p.i == static_cast<int>(c.threshold); break;
                case ConditionMode::NotEqual: ok = p.i != static_cast<int>(c.threshold); break;
            }
            if (!ok) return false;
        }
        return !t.def->hasExitTime || PassesExitTime(t.def->exitTime, prev, now);
    }

    // Transitions from any state go before the current state's own, and within a list the first
    // that holds wins. An any-state transition back to the current state needs
    // canTransitionToSelf, otherwise it could restart that state again and again.
    const Transition* Find(const Layer& layer, float prev, float now) const {
        for (const Transition& t : layer.anyState)
            if ((t.to != layer.current || t.def->canTransitionToSelf) && Holds(t, prev, now)) return &t;
        for (const Transition& t : layer.states[layer.current].transitions)
            if (Holds(t, prev, now)) return &t;
        return nullptr;
    }

    // Without a duration the switch is immediate and drops any fade in progress. Otherwise the
    // current state plays on beneath the fade. Called during a fade, it replaces the next state
    // and starts the fade from zero.
    void Begin(Layer& layer, int to, float offset, float duration) {
        if (duration <= 0) {
            layer.current = to;
            layer.time = offset;
            layer.next = -1;
            return;
        }
        layer.next = to;
        layer.nextTime = offset;
        layer.elapsed = 0;
        layer.duration = duration;
    }

    // A trigger is used up only by a transition that fires and names it; until then it stays set.
    // Other parameter types are left alone.
    void Fire(Layer& layer, const Transition& t) {
        for (const Condition& c : t.conditions)
            if (parameters[c.parameter].def->type == AnimatorParameterType::Trigger) parameters[c.parameter].b = false;
        Begin(layer, t.to, t.def->offset, t.def->duration);
    }

    // Seconds become play-throughs: 0.1 seconds at speed 2 in a 4 second state adds 0.05.
    // Transitions are not looked at while a fade is still running.
    void Step(Layer& layer, float dt) {
        const State& state = layer.states[layer.current];
        float prev = layer.time;
        layer.time += dt * state.def->speed / Length(state);
        if (layer.next >= 0) {
            const State& next = layer.states[layer.next];
            layer.nextTime += dt * next.def->speed / Length(next);
            layer.elapsed += dt;
            if (layer.elapsed < layer.duration) return;
            layer.current = layer.next;
            // The new state keeps the time it gained during the fade. Setting prev to the same
            // value leaves an empty span, so no exit time counts as passed in this frame; those
            // passed during the fade are not noticed either.
            layer.time = prev = layer.nextTime;
            layer.next = -1;
        }
        if (const Transition* t = Find(layer, prev, layer.time)) Fire(layer, *t);
    }

    // The blended motions share one normalized time, so clips of different lengths stay in step:
    // at 0.5 each is halfway through. A motion without a clip contributes under index -1, the rest
    // pose.
    void AddState(const Layer& layer, int stateIndex, float time, float weight) {
        if (weight <= 0) return;
        const State& state = layer.states[stateIndex];
        float w[2];
        int first, count;
        Weights(state, w, first, count);
        for (int k = 0; k < count; ++k) {
            const Motion& motion = state.motions[first + k];
            float clipTime = motion.clip >= 0 ? rig.clip(motion.clip).clip->TimeAt(time) : 0.0f;
            rig.AddClip(motion.clip, clipTime, weight * w[k], layer.channels, buffer);
        }
    }

    // Each layer is gathered in buffer and then blended over the pose built by the layers before
    // it, so the order of layers matters. The first layer always has full weight, and a layer
    // without channels is skipped.
    void Pose() {
        rig.BeginPose(pose);
        for (size_t i = 0; i < layers.size(); ++i) {
            const Layer& layer = layers[i];
            float weight = i == 0 ? 1.0f : layer.weight;
            if (weight <= 0 || layer.channels.empty()) continue;
            rig.BeginLayer(layer.channels, buffer);
            // Begin starts a fade only with a positive duration, so the division is sound. After
            // 0.1 of 0.4 seconds, the next state has weight 0.25 and the current one 0.75.
            float fade = layer.next >= 0 ? std::min(layer.elapsed / layer.duration, 1.0f) : 0.0f;
            AddState(layer, layer.current, layer.time, 1 - fade);
            if (layer.next >= 0) AddState(layer, layer.next, layer.nextTime, fade);
            rig.BlendLayer(layer.channels, buffer, weight, pose);
        }
        rig.Apply(pose);
    }
};

namespace {

// Clips are matched by address, so states that use the same clip share a slot. A null clip gives
// -1, the rest pose.
int ClipSlot(std::vector<const AnimationClip*>& clips, const AnimationClip* clip) {
    if (!clip) return -1;
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i] == clip) return static_cast<int>(i);
    clips.push_back(clip);
    return static_cast<int>(clips.size()) - 1;
}

}  // namespace

Animator::Animator() = default;
// Defined here, where Runtime is a complete type, because destroying _runtime needs its
// definition.
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so hashes may be stored in content.
    uint32_t hash = 2166136261u;
    // Going through unsigned char gives bytes above 127 the same hash whether or not the
    // platform's char is signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

std::string Animator::Owner() const { return "Animator on '" + gameObject().Path() + "'"; }

// The old runtime goes first because it points into the old controller. A null or refused
// controller therefore leaves the Animator with nothing to play.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _runtime.reset();
    _controller.reset();
    if (!controller) return;
    if (std::string problem = controller->Validate(); !problem.empty()) {
        LogError("anim: " + Owner() + ": controller '" + controller->name + "' refused: " + problem);
        return;
    }
    _controller = std::move(controller);
    auto runtime = std::make_unique<Runtime>();
    // Parameters come before layers, since blend trees and conditions look up their indices.
    for (const auto& p : _controller->parameters) runtime->parameters.push_back({StringToHash(p.name), &p});
    // Needs the layer's states to be complete. A target name that matches no state would leave the
    // index at 0.
    auto compileTransition = [&](const Layer& layer, const AnimatorTransition& def) {
        Transition t{0, {}, &def};
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].def->name == def.to) t.to = static_cast<int>(s);
        for (const auto& c : def.conditions) t.conditions.push_back({runtime->ParameterIndex(c.parameter), c.mode, c.threshold});
        return t;
    };
    for (const auto& layerDef : _controller->layers) {
        Layer& layer = runtime->layers.emplace_back();
        layer.def = &layerDef;
        for (const auto& stateDef : layerDef.states) {
            State& state = layer.states.emplace_back();
            state.def = &stateDef;
            state.hash = StringToHash(stateDef.name);
            if (stateDef.blendTree) {
                state.blendParameter = runtime->ParameterIndex(stateDef.blendTree->parameter);
                // A plain state may lack a clip, but a blend motion may not: its length is read
                // without a check.
                for (const auto& m : stateDef.blendTree->motions)
                    state.motions.push_back({ClipSlot(runtime->clips, m.clip.get()), m.threshold, m.clip->length});
            } else {
                const AnimationClip* clip = stateDef.clip.get();
                state.motions.push_back({ClipSlot(runtime->clips, clip), 0, clip ? clip->length : 0});
            }
            if (stateDef.name == layerDef.defaultState) layer.defaultState = static_cast<int>(layer.states.size()) - 1;
        }
        // A second pass, because a transition may lead to a state listed later.
        for (size_t s = 0; s < layerDef.states.size(); ++s)
            for (const auto& t : layerDef.states[s].transitions)
                layer.states[s].transitions.push_back(compileTransition(layer, t));
        for (const auto& t : layerDef.anyStateTransitions) layer.anyState.push_back(compileTransition(layer, t));
    }
    // Installed once fully built; ResetToDefaults works on _runtime and would do nothing before
    // this.
    _runtime = std::move(runtime);
    ResetToDefaults();
}

// Before the first Evaluate there is no binding to renew, and Evaluate makes it then.
void Animator::Rebind() {
    if (_runtime && _runtime->bound) _runtime->rig.Rebind(transform());
}

// Puts parameters, states and layer weights back but keeps the rig binding. Triggers are cleared,
// as only a Bool can start out true.
void Animator::ResetToDefaults() {
    if (!_runtime) return;
    for (Parameter& p : _runtime->parameters) {
        p.f = p.def->defaultFloat;
        p.i = p.def->defaultInt;
        p.b = p.def->type == AnimatorParameterType::Bool && p.def->defaultBool;
    }
    for (size_t i = 0; i < _runtime->layers.size(); ++i) {
        Layer& layer = _runtime->layers[i];
        layer.current = layer.defaultState;
        layer.time = 0;
        layer.next = -1;
        layer.weight = i == 0 ? 1.0f : std::clamp(layer.def->defaultWeight, 0.0f, 1.0f);
    }
}

// Covers a controller put straight into the field, which has not been compiled. SetController
// takes its pointer by value, so resetting _controller inside it does not release the controller
// being set.
void Animator::Awake() {
    if (_controller && !_runtime) SetController(_controller);
}

void Animator::OnEnable() {
    Engine::Current().GetSystem<AnimationSystem>().Add(*this);
    Rebind();
}

void Animator::OnDisable() {
    // FindSystem may return null, in which case there is no list to leave.
    if (auto* system = Engine::Current().FindSystem<AnimationSystem>()) system->Remove(*this);
    // Disabling discards progress: the next enable starts from the default states and parameters.
    ResetToDefaults();
}

bool Animator::IsPlaying() const { return _runtime && isActiveAndEnabled(); }

// Callers may pass just a hash, so the name is looked up in the controller, and failing that the
// number is shown.
std::string Animator::ParameterLabel(int hash, std::string_view name) const {
    if (!name.empty()) return std::string(name);
    if (_controller)
        for (const AnimatorParameter& parameter : _controller->parameters)
            if (StringToHash(parameter.name) == hash) return parameter.name;
    return "#" + std::to_string(hash);
}

bool Animator::CheckPlaying(const char* call, std::string_view what) const {
    if (IsPlaying()) return true;
    Log("anim: " + Owner() + ": " + call + " '" + std::string(what) +
        "': Animator is not playing an AnimatorController; the call is lost");
    return false;
}

// Returns an index, or -1 after logging a missing name or a wrong type; without a runtime it
// returns -1 silently. triggerToo lets a trigger pass where another type is asked for.
int Animator::FindParameter(int hash, std::string_view name, const char* call, AnimatorParameterType type,
                            bool triggerToo) const {
    if (!_runtime) return -1;
    for (size_t i = 0; i < _runtime->parameters.size(); ++i) {
        const Parameter& p = _runtime->parameters[i];
        if (p.hash != hash) continue;
        if (p.def->type == type || (triggerToo && p.def->type == AnimatorParameterType::Trigger))
            return static_cast<int>(i);
        Log("anim: " + Owner() + ": " + call + ": parameter '" + p.def->name + "' has another type");
        return -1;
    }
    Log("anim: " + Owner() + ": " + call + ": parameter '" + ParameterLabel(hash, name) + "' does not exist");
    return -1;
}

void Animator::SetFloat(int hash, float value, std::string_view name) {
    if (!CheckPlaying("SetFloat", hash, name)) return;
    if (int i = FindParameter(hash, name, "SetFloat", AnimatorParameterType::Float); i >= 0)
        _runtime->parameters[i].f = value;
}

// The getters do not ask CheckPlaying, so a disabled Animator with a controller still answers,
// with the defaults restored by OnDisable.
float Animator::GetFloat(int hash, std::string_view name) const {
    int i = FindParameter(hash, name, "GetFloat", AnimatorParameterType::Float);
    return i >= 0 ? _runtime->parameters[i].f : 0.0f;
}

void Animator::SetInteger(int hash, int value, std::string_view name) {
    if (!CheckPlaying("SetInteger", hash, name)) return;
    if (int i = FindParameter(hash, name, "SetInteger", AnimatorParameterType::Int); i >= 0)
        _runtime->parameters[i].i = value;
}

int Animator::GetInteger(int hash, std::string_view name) const {
    int i = FindParameter(hash, name, "GetInteger", AnimatorParameterType::Int);
    return i >= 0 ? _runtime->parameters[i].i : 0;
}

void Animator::SetBool(int hash, bool value, std::string_view name) {
    if (!CheckPlaying("SetBool", hash, name)) return;
    if (int i = FindParameter(hash, name, "SetBool", AnimatorParameterType::Bool); i >= 0)
        _runtime->parameters[i].b = value;
}

bool Animator::GetBool(int hash, std::string_view name) const {
    // A trigger can be read as a bool: true while set and not yet used by a transition.
    int i = FindParameter(hash, name, "GetBool", AnimatorParameterType::Bool, true);
    return i >= 0 && _runtime->parameters[i].b;
}

// The flag waits, across frames if need be, until a transition uses it, ResetTrigger clears it or
// the defaults are restored.
void Animator::SetTrigger(int hash, std::string_view name) {
    if (!CheckPlaying("SetTrigger", hash, name)) return;
    if (int i = FindParameter(hash, name, "SetTrigger", AnimatorParameterType::Trigger); i >= 0)
        _runtime->parameters[i].b = true;
}

void Animator::ResetTrigger(int hash, std::string_view name) {
    if (!CheckPlaying("ResetTrigger", hash, name)) return;
    if (int i = FindParameter(hash, name, "ResetTrigger", AnimatorParameterType::Trigger); i >= 0)
        _runtime->parameters[i].b = false;
}

int Animator::layerCount() const { return _runtime ? static_cast<int>(_runtime->layers.size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (_runtime->layers[i].def->name == layerName) return i;
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The first layer is refused, since Pose gives it full weight regardless.
    if (layer <= 0 || layer >= layerCount()) return;
    _runtime->layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return _runtime->layers[layer].weight;
}

namespace {

// The layer and state a Play or CrossFade names; layer -1 takes the first layer that has it.
bool FindState(std::vector<Layer>& layers, std::string_view name, int& layer, int& state) {
    // Both layer and state are results: on success layer is overwritten with the layer found, so
    // the caller can index with it even after passing -1.
    int hash = Animator::StringToHash(name);
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        for (size_t s = 0; s < layers[l].states.size(); ++s)
            if (layers[l].states[s].hash == hash) {
                layer = l;
                state = static_cast<int>(s);
                return true;
            }
    }
    return false;
}

}  // namespace

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!CheckPlaying("Play", stateName)) return;
    int state = -1;
    if (!FindState(_runtime->layers, stateName, layer, state)) {
        Log("anim: " + Owner() + ": Play: state '" + std::string(stateName) + "' does not exist");
        return;
    }
    // Zero duration makes Begin switch at once and end any fade. The pose itself changes at the
    // next Evaluate.
    _runtime->Begin(_runtime->layers[layer], state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
    if (!CheckPlaying("CrossFade", stateName)) return;
    int state = -1;
    if (!FindState(_runtime->layers, stateName, layer, state)) {
        Log("anim: " + Owner() + ": CrossFade: state '" + std::string(stateName) + "' does not exist");
        return;
    }
    // The target starts at time 0, and seconds of zero or less cut to it as Play does.
    _runtime->Begin(_runtime->layers[layer], state, 0, seconds);
}

// The length follows the blend parameters of the moment, so it can change while the state plays. A
// layer out of range gives a default record.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Layer& l = _runtime->layers[layer];
    const State& s = l.states[l.current];
    return {s.def->name, s.hash, l.time, _runtime->Length(s), s.def->speed};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || _runtime->layers[layer].next < 0) return {};
    const Layer& l = _runtime->layers[layer];
    const State& s = l.states[l.next];
    return {s.def->name, s.hash, l.nextTime, _runtime->Length(s), s.def->speed};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _runtime->layers[layer].next >= 0;
}

void Animator::Evaluate(float dt) {
    if (!IsPlaying()) return;
    Runtime& r = *_runtime;
    // Bound at the first evaluation rather than in SetController. Each layer then gets the
    // channels of the clips its own states use, which limits what it writes.
    if (!r.bound) {
        r.rig.Bind(transform(), r.clips, Owner());
        for (size_t l = 0; l < r.layers.size(); ++l) {
            std::vector<int> clips;
            for (const State& s : r.layers[l].states)
                for (const Motion& m : s.motions)
                    if (m.clip >= 0) clips.push_back(m.clip);
            r.layers[l].channels = r.rig.ChannelsOf(clips);
        }
        r.bound = true;
    }
    // Layers step in order and share the parameters, so a trigger used by one layer is already
    // cleared for those after it. All of them advance before the pose is built.
    for (Layer& layer : r.layers) r.Step(layer, dt * _speed);
    r.Pose();
}

LT_REGISTER_COMPONENT(Animator, Component) {
    // This sets _controller directly, without SetController; Awake then compiles it.
    field("controller", &Animator::_controller);
    field("speed", &Animator::_speed);
}

}  // namespace lt
