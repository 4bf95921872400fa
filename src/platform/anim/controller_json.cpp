/*
 * Turns JSON text into a validated AnimatorController and lets a reflected field load one from a
 * content file. ParseController walks the document from the top, reading clips before layers so
 * that states can look them up, and passes its helpers the path of the place they read. The first
 * problem calls Fail, whose ParseError unwinds to ParseAnimatorController and becomes the error
 * text of the result. The FieldCodec at the end resolves the file's path, parses the text through
 * that same function and caches the controller for later reads.
 */
#include "platform/anim/controller_json.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "platform/anim/standard_rig.h"
#include "platform/data/content_library.h"

namespace lt {
namespace {

using Json = nlohmann::json;
using ClipMap = std::map<std::string, std::shared_ptr<const AnimationClip>>;

// A problem at a place in the document; the place is the path of keys and indices to it.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets the lookup functions below end in a Fail call without a return value after
// it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ParseError(where + ": " + what); }

// A missing key gives the fallback, but a key that is present with an unconvertible value is an
// error: "length": "1" fails instead of quietly becoming the default. find on a value that is not
// an object also reports the key as missing, so callers that must have an object check for it
// themselves or go through Required.
template <class T>
T Get(const Json& object, const char* key, const std::string& where, T fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const Json::exception&) {
        Fail(where + "." + key, "has the wrong type");
    }
}

// Unlike Get, this has no fallback. A value that is not an object fails here too, which is how a
// number in place of a parameter, layer or condition gets reported.
std::string Required(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) Fail(where, std::string("needs a string \"") + key + "\"");
    return it->get<std::string>();
}

// A missing key counts as an empty list, so callers can loop without a check. The result refers
// into the document, or to the static empty array, and must not be used after the document is
// gone.
const Json& Array(const Json& object, const char* key, const std::string& where) {
    static const Json kEmpty = Json::array();
    auto it = object.find(key);
    if (it == object.end()) return kEmpty;
    if (!it->is_array()) Fail(where + "." + key, "is not an array");
    return *it;
}

// Paths nest by feeding one result into the next call: "document.layers[0]" with "states" and 1
// gives "document.layers[0].states[1]".
std::string At(const std::string& where, const char* key, size_t index) {
    return where + "." + key + "[" + std::to_string(index) + "]";
}

AnimatorParameterType ParameterType(const std::string& name, const std::string& where) {
    if (name == "float") return AnimatorParameterType::Float;
    if (name == "int") return AnimatorParameterType::Int;
    if (name == "bool") return AnimatorParameterType::Bool;
    if (name == "trigger") return AnimatorParameterType::Trigger;
    Fail(where, "unknown parameter type '" + name + "'");
}

ConditionMode Mode(const std::string& name, const std::string& where) {
    static const std::map<std::string, ConditionMode> modes = {
        {"if", ConditionMode::If},         {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less},     {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
    auto it = modes.find(name);
    if (it == modes.end()) Fail(where, "unknown condition mode '" + name + "'");
    return it->second;
}

ClipProperty Property(const std::string& name, const std::string& where) {
    if (name == "position") return ClipProperty::LocalPosition;
    if (name == "rotation") return ClipProperty::LocalRotation;
    if (name == "scale") return ClipProperty::LocalScale;
    Fail(where, "unknown property '" + name + "'");
}

// Length defaults to 1 and loop to false. A track without keys is rejected, and so is one that is
// not an object, because its key list then reads as empty.
std::shared_ptr<const AnimationClip> ParseClip(const std::string& name, const Json& json, const std::string& where) {
    if (!json.is_object()) Fail(where, "is not an object");
    AnimationClip clip{name, Get(json, "length", where, 1.0f), Get(json, "loop", where, false), {}};
    if (!(clip.length > 0)) Fail(where + ".length", "must be above 0");
    const Json& tracks = Array(json, "tracks", where);
    for (size_t t = 0; t < tracks.size(); ++t) {
        const std::string at = At(where, "tracks", t);
        std::vector<PoseKey> keys;
        const Json& keyList = Array(tracks[t], "keys", at);
        for (size_t k = 0; k < keyList.size(); ++k) {
            const Json& key = keyList[k];
            if (!key.is_array() || key.size() != 4 || !std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); }))
                Fail(At(at, "keys", k), "must be [time, x, y, z]");
            keys.push_back({key[0].get<float>(), {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()}});
        }
        if (keys.empty()) Fail(at, "has no keys");
        // A track is periodic only if the clip loops and the last key returns to the first value,
        // as in 0, 10, 0. Two equal keys merely hold a constant, so more than two are asked for.
        // The comparison is exact: a last key of 0.001 against a first of 0 makes the track
        // non-periodic.
        bool periodic = clip.loop && keys.size() > 2 && keys.front().value == keys.back().value;
        clip.tracks.push_back(AnimationClip::Track(Get(tracks[t], "path", at, std::string()),
                                                   Property(Get(tracks[t], "property", at, std::string("rotation")), at),
                                                   keys, periodic));
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
}

// The document's own clips come first, so one defined there as "Walk" replaces the built-in Walk
// for this controller.
std::shared_ptr<const AnimationClip> FindClip(const ClipMap& clips, const std::string& name, const std::string& where) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    if (auto builtin = BuiltinClip(name)) return builtin;
    Fail(where, "unknown clip '" + name + "'");
}

AnimatorTransition ParseTransition(const Json& json, const std::string& where) {
    if (!json.is_object()) Fail(where, "is not an object");
    AnimatorTransition t;
    t.to = Required(json, "to", where);
    // The presence of the key is what turns exit time on; the 1.0 on the next line is only a
    // filler value when it is absent. Writing "exitTime": 0 therefore still enables it.
    t.hasExitTime = json.contains("exitTime");
    t.exitTime = Get(json, "exitTime", where, 1.0f);
    // The fallback is the value the struct was constructed with, so the default duration is kept
    // in one place, the AnimatorTransition type.
    t.duration = Get(json, "duration", where, t.duration);
    t.offset = Get(json, "offset", where, 0.0f);
    t.canTransitionToSelf = Get(json, "canTransitionToSelf", where, true);
    const Json& conditions = Array(json, "conditions", where);
    for (size_t c = 0; c < conditions.size(); ++c) {
        const std::string at = At(where, "conditions", c);
        // A condition with only a parameter name means mode "if" with threshold 0, which suits
        // bools and triggers.
        t.conditions.push_back({Required(conditions[c], "parameter", at), Mode(Get(conditions[c], "mode", at, std::string("if")), at),
                                Get(conditions[c], "threshold", at, 0.0f)});
    }
    return t;
}

// Clips are resolved to shared pointers here, while transition targets stay as names, so a state
// may lead to one that is listed after it.
AnimatorState ParseState(const Json& json, const ClipMap& clips, const std::string& where) {
    if (!json.is_object()) Fail(where, "is not an object");
    AnimatorState state;
    state.name = Required(json, "name", where);
    state.speed = Get(json, "speed", where, 1.0f);
    if (json.contains("clip")) state.clip = FindClip(clips, Required(json, "clip", where), where + ".clip");
    // A blend is read independently of "clip"; a state that has both keys gets both members
    // filled. Motions keep the order of the document, and [0.5, "Walk"] becomes threshold 0.5 with
    // the resolved Walk clip.
    if (auto blend = json.find("blend"); blend != json.end()) {
        BlendTree1D tree;
        tree.parameter = Required(*blend, "parameter", where + ".blend");
        const Json& motions = Array(*blend, "motions", where + ".blend");
        for (size_t m = 0; m < motions.size(); ++m) {
            const std::string at = At(where + ".blend", "motions", m);
            if (!motions[m].is_array() || motions[m].size() != 2 || !motions[m][0].is_number() || !motions[m][1].is_string())
                Fail(at, "must be [threshold, \"clip\"]");
            tree.motions.push_back({motions[m][0].get<float>(), FindClip(clips, motions[m][1].get<std::string>(), at)});
        }
        state.blendTree = std::move(tree);
    }
    const Json& transitions = Array(json, "transitions", where);
    for (size_t t = 0; t < transitions.size(); ++t) state.transitions.push_back(ParseTransition(transitions[t], At(where, "transitions", t)));
    return state;
}

AnimatorController ParseController(const Json& json) {
    if (!json.is_object()) Fail("document", "is not an object");
    AnimatorController controller;
    controller.name = Get(json, "name", "document", std::string());
    const Json& parameters = Array(json, "parameters", "document");
    for (size_t p = 0; p < parameters.size(); ++p) {
        const std::string at = At("document", "parameters", p);
        AnimatorParameter parameter;
        parameter.name = Required(parameters[p], "name", at);
        parameter.type = ParameterType(Get(parameters[p], "type", at, std::string("float")), at);
        // The type picks both the member that is filled and the JSON type accepted for "default":
        // a bool parameter takes true or false, and 1 is an error. A trigger has no default, so
        // one given in the document is ignored.
        switch (parameter.type) {
            case AnimatorParameterType::Float: parameter.defaultFloat = Get(parameters[p], "default", at, 0.0f); break;
            case AnimatorParameterType::Int: parameter.defaultInt = Get(parameters[p], "default", at, 0); break;
            case AnimatorParameterType::Bool: parameter.defaultBool = Get(parameters[p], "default", at, false); break;
            case AnimatorParameterType::Trigger: break;
        }
        controller.parameters.push_back(std::move(parameter));
    }
    // Must be filled before the layers are parsed, since ParseState looks clips up in it. The
    // document may still write "layers" ahead of "clips".
    ClipMap clips;
    if (auto defined = json.find("clips"); defined != json.end()) {
        if (!defined->is_object()) Fail("document.clips", "is not an object");
        for (const auto& [name, clip] : defined->items()) clips[name] = ParseClip(name, clip, "document.clips." + name);
    }
    const Json& layers = Array(json, "layers", "document");
    for (size_t l = 0; l < layers.size(); ++l) {
        const std::string at = At("document", "layers", l);
        AnimatorLayer layer;
        layer.name = Required(layers[l], "name", at);
        layer.defaultWeight = Get(layers[l], "weight", at, 1.0f);
        layer.defaultState = Get(layers[l], "default", at, std::string());
        const Json& states = Array(layers[l], "states", at);
        for (size_t s = 0; s < states.size(); ++s) layer.states.push_back(ParseState(states[s], clips, At(at, "states", s)));
        const Json& any = Array(layers[l], "anyState", at);
        for (size_t t = 0; t < any.size(); ++t) layer.anyStateTransitions.push_back(ParseTransition(any[t], At(at, "anyState", t)));
        controller.layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace

// Problems in the text come back in the error string with a null controller, so callers test the
// pointer.
ControllerParseResult ParseAnimatorController(std::string_view text, std::string_view source) {
    const std::string prefix = "anim: " + std::string(source) + ": ";
    // The arguments mean no callback, no exceptions and comments allowed; with exceptions off, bad
    // syntax yields a discarded value, tested on the next line.
    Json json = Json::parse(text, nullptr, false, true);
    if (json.is_discarded()) return {nullptr, prefix + "not valid JSON"};
    try {
        auto controller = std::make_shared<AnimatorController>(ParseController(json));
        // Parsing checks the shape of the document entry by entry; Validate then looks at the
        // assembled controller, and an empty string from it means no problem was found.
        if (std::string problem = controller->Validate(); !problem.empty()) return {nullptr, prefix + problem};
        return {std::move(controller), {}};
    } catch (const ParseError& error) {
        return {nullptr, prefix + error.what()};
    }
}

namespace {

/// Controllers read from content files for this engine, by resolved path: every Animator naming
/// a file shares its controller.
struct ControllerFiles final : EngineSystem {
    static constexpr int kOrder = 0;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> byPath;
};

}  // namespace

// Reads a field of the form { "asset": path }, or null for no controller.
void FieldCodec<std::shared_ptr<const AnimatorController>>::Read(const DataNode& node,
                                                               std::shared_ptr<const AnimatorController>& value,
                                                               ReadContext&) {
    // Cleared first, so the field is empty for a null node and also when one of the steps below
    // throws.
    value.reset();
    if (node.IsNull()) return;
    node.ExpectObject();
    const std::string& path = node.Find("asset").AsString();
    ContentLibrary& content = Content();
    auto& cache = Engine::Current().GetSystem<ControllerFiles>().byPath;
    // The resolved path is the key, so different spellings that resolve to one file share an
    // entry. An entry is not replaced here once stored: later reads return it without opening the
    // file again.
    const std::string key = content.Resolve(path).generic_string();
    if (auto it = cache.find(key); it != cache.end()) {
        value = it->second;
        return;
    }
    ControllerParseResult parsed = ParseAnimatorController(content.ReadText(path), path);
    // Thrown before anything is stored, so a file that failed is read and parsed afresh the next
    // time.
    if (!parsed.controller) throw DataError(parsed.error);
    value = cache.emplace(key, std::move(parsed.controller)).first->second;
}

}  // namespace lt
