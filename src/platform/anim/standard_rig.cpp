/*
 * Builds a fixed skeleton from a table of bones and makes the clips that move it. Table and clips
 * meet only through path strings: BuildStandardRig creates a transform for each path, and the
 * tracks name their targets by the same paths, so renaming a bone means changing both. BuiltinClip
 * checks the name against the list, has Make build the clip on first use and then hands out that
 * same object.
 */
#include "platform/anim/standard_rig.h"

#include <map>
#include <string>

#include "platform/core/game_object.h"

namespace lt {
namespace {

struct Bone {
    std::string_view path;
    Vector3 rest;
};

// Parents must come before their children, because BuildStandardRig looks up the parent among the
// bones already created.
const std::vector<Bone>& Bones() {
    static const std::vector<Bone> bones = {
        {"Hips", {0, 1, 0}},
        {"Hips/Spine", {0, 0.2f, 0}},
        {"Hips/Spine/Chest", {0, 0.25f, 0}},
        {"Hips/Spine/Chest/Neck", {0, 0.25f, 0}},
        {"Hips/Spine/Chest/Neck/Head", {0, 0.1f, 0}},
        {"Hips/Spine/Chest/ArmL", {-0.2f, 0.2f, 0}},
        {"Hips/Spine/Chest/ArmL/ForearmL", {0, -0.3f, 0}},
        {"Hips/Spine/Chest/ArmL/ForearmL/HandL", {0, -0.25f, 0}},
        {"Hips/Spine/Chest/ArmR", {0.2f, 0.2f, 0}},
        {"Hips/Spine/Chest/ArmR/ForearmR", {0, -0.3f, 0}},
        {"Hips/Spine/Chest/ArmR/ForearmR/HandR", {0, -0.25f, 0}},
        {"Hips/LegL", {-0.1f, 0, 0}},
        {"Hips/LegL/ShinL", {0, -0.45f, 0}},
        {"Hips/LegR", {0.1f, 0, 0}},
        {"Hips/LegR/ShinR", {0, -0.45f, 0}},
    };
    return bones;
}

// These must match paths in the table above, since the tracks find their transforms by them.
constexpr std::string_view kHips = "Hips", kSpine = "Hips/Spine", kHead = "Hips/Spine/Chest/Neck/Head";
constexpr std::string_view kArmL = "Hips/Spine/Chest/ArmL", kArmR = "Hips/Spine/Chest/ArmR";
constexpr std::string_view kForearmR = "Hips/Spine/Chest/ArmR/ForearmR";
constexpr std::string_view kLegL = "Hips/LegL", kLegR = "Hips/LegR", kShinL = "Hips/LegL/ShinL", kShinR = "Hips/LegR/ShinR";

// A gait: legs and arms swing in opposition, shins bend on the back swing.
AnimationClip Gait(const char* name, float length, float legSwing, float armSwing, float lean) {
    AnimationClip c{name, length, true, {}};
    // h is the half cycle, where left and right have swapped roles; e is the end, where each track
    // repeats its first value so that the loop closes.
    const float h = length / 2, e = length;
    auto rot = [&](std::string_view path, std::vector<PoseKey> keys) {
        c.tracks.push_back(AnimationClip::Track(std::string(path), ClipProperty::LocalRotation, keys, true));
    };
    // For Walk, with legSwing 25 and length 1, the left leg goes -25, 25, -25 at times 0, 0.5 and
    // 1, while the right leg does the opposite.
    rot(kLegL, {{0, {-legSwing, 0, 0}}, {h, {legSwing, 0, 0}}, {e, {-legSwing, 0, 0}}});
    rot(kLegR, {{0, {legSwing, 0, 0}}, {h, {-legSwing, 0, 0}}, {e, {legSwing, 0, 0}}});
    // Each shin is bent most at the moment its own leg reaches +legSwing, and is straight at the
    // other extreme.
    rot(kShinL, {{0, {0, 0, 0}}, {h, {legSwing, 0, 0}}, {e, {0, 0, 0}}});
    rot(kShinR, {{0, {legSwing, 0, 0}}, {h, {0, 0, 0}}, {e, {legSwing, 0, 0}}});
    // Each arm has the opposite sign to the leg on its side. The constant 5 degrees about z,
    // mirrored left to right, is the same offset Idle starts from.
    rot(kArmL, {{0, {armSwing, 0, -5}}, {h, {-armSwing, 0, -5}}, {e, {armSwing, 0, -5}}});
    rot(kArmR, {{0, {-armSwing, 0, 5}}, {h, {armSwing, 0, 5}}, {e, {-armSwing, 0, 5}}});
    // The spine dips twice per cycle, once for each step: Walk, with lean 2, gives -2, -5, -2, -5,
    // -2 at quarter-cycle intervals.
    rot(kSpine, {{0, {-lean, 0, 0}}, {h / 2, {-lean - 3, 0, 0}}, {h, {-lean, 0, 0}}, {h * 1.5f, {-lean - 3, 0, 0}}, {e, {-lean, 0, 0}}});
    return c;
}

// Keys are absolute local values, not offsets from rest. A name added here must also go into
// BuiltinClipNames, or BuiltinClip will refuse it.
AnimationClip Make(std::string_view name) {
    auto track = [](std::string_view path, ClipProperty property, std::vector<PoseKey> keys, bool periodic = false) {
        return AnimationClip::Track(std::string(path), property, keys, periodic);
    };
    constexpr auto R = ClipProperty::LocalRotation;
    constexpr auto P = ClipProperty::LocalPosition;
    if (name == "Walk") return Gait("Walk", 1.0f, 25, 20, 2);
    if (name == "Run") return Gait("Run", 0.6f, 45, 40, 15);
    if (name == "Idle")
        return {"Idle", 2.0f, true,
                {track(kSpine, R, {{0, {0, 0, 0}}, {1, {-2, 0, 0}}, {2, {0, 0, 0}}}, true),
                 track(kArmL, R, {{0, {0, 0, -5}}, {1, {0, 0, -8}}, {2, {0, 0, -5}}}, true),
                 track(kArmR, R, {{0, {0, 0, 5}}, {1, {0, 0, 8}}, {2, {0, 0, 5}}}, true)}};
    // Hip heights start and end at 1, the rest height in the bone table, so a change there has to
    // be repeated here. The body crouches to 0.85 at 0.15 s, peaks at 1.5 at 0.4 s and is back at
    // 1 by 0.65 s, leaving the limbs the rest of the 0.8 s to settle.
    if (name == "Jump")
        return {"Jump", 0.8f, false,
                {track(kHips, P, {{0, {0, 1, 0}}, {0.15f, {0, 0.85f, 0}}, {0.4f, {0, 1.5f, 0}}, {0.65f, {0, 1, 0}}, {0.8f, {0, 1, 0}}}),
                 track(kLegL, R, {{0, {0, 0, 0}}, {0.15f, {-40, 0, 0}}, {0.4f, {-10, 0, 0}}, {0.8f, {0, 0, 0}}}),
                 track(kLegR, R, {{0, {0, 0, 0}}, {0.15f, {-40, 0, 0}}, {0.4f, {-10, 0, 0}}, {0.8f, {0, 0, 0}}}),
                 track(kShinL, R, {{0, {0, 0, 0}}, {0.15f, {70, 0, 0}}, {0.4f, {20, 0, 0}}, {0.8f, {0, 0, 0}}}),
                 track(kShinR, R, {{0, {0, 0, 0}}, {0.15f, {70, 0, 0}}, {0.4f, {20, 0, 0}}, {0.8f, {0, 0, 0}}}),
                 track(kArmL, R, {{0, {0, 0, 0}}, {0.4f, {0, 0, -150}}, {0.8f, {0, 0, 0}}}),
                 track(kArmR, R, {{0, {0, 0, 0}}, {0.4f, {0, 0, 150}}, {0.8f, {0, 0, 0}}})}};
    if (name == "Slap")
        return {"Slap", 0.6f, false,
                {track(kArmR, R, {{0, {0, 0, 0}}, {0.25f, {-60, 0, 80}}, {0.4f, {-90, 0, 20}}, {0.6f, {0, 0, 0}}}),
                 track(kForearmR, R, {{0, {0, 0, 0}}, {0.25f, {-40, 0, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {0, 0, 0}}}),
                 track(kSpine, R, {{0, {0, 0, 0}}, {0.25f, {0, 20, 0}}, {0.4f, {0, -25, 0}}, {0.6f, {0, 0, 0}}})}};
    if (name == "Dance")
        return {"Dance", 1.0f, true,
                {track(kHips, R, {{0, {0, -15, 0}}, {0.5f, {0, 15, 0}}, {1, {0, -15, 0}}}, true),
                 track(kSpine, R, {{0, {0, 0, 10}}, {0.5f, {0, 0, -10}}, {1, {0, 0, 10}}}, true),
                 track(kArmL, R, {{0, {0, 0, -140}}, {0.5f, {0, 0, -100}}, {1, {0, 0, -140}}}, true),
                 track(kArmR, R, {{0, {0, 0, 100}}, {0.5f, {0, 0, 140}}, {1, {0, 0, 100}}}, true),
                 track(kHead, R, {{0, {0, 0, -8}}, {0.5f, {0, 0, 8}}, {1, {0, 0, -8}}}, true)}};
    // The upper arm's two equal keys hold it raised at 150 degrees, while the forearm alone does
    // the waving.
    if (name == "Wave")
        return {"Wave", 1.0f, true,
                {track(kArmR, R, {{0, {0, 0, 150}}, {1, {0, 0, 150}}}),
                 track(kForearmR, R, {{0, {0, 0, 25}}, {0.5f, {0, 0, -25}}, {1, {0, 0, 25}}}, true)}};
    // Unlike the other one-shot clips this one does not return to its start: it ends with the hips
    // at 0.25 and pitched by -85 degrees. The hips need two tracks, as a track drives a single
    // property.
    if (name == "Fall")
        return {"Fall", 1.0f, false,
                {track(kHips, R, {{0, {0, 0, 0}}, {0.7f, {-80, 0, 0}}, {1, {-85, 0, 0}}}),
                 track(kHips, P, {{0, {0, 1, 0}}, {0.7f, {0, 0.3f, 0}}, {1, {0, 0.25f, 0}}}),
                 track(kArmL, R, {{0, {0, 0, 0}}, {0.3f, {-30, 0, -120}}, {1, {0, 0, -60}}}),
                 track(kArmR, R, {{0, {0, 0, 0}}, {0.3f, {-30, 0, 120}}, {1, {0, 0, 60}}}),
                 track(kLegL, R, {{0, {0, 0, 0}}, {0.7f, {-30, 0, 0}}, {1, {-20, 0, 0}}}),
                 track(kLegR, R, {{0, {0, 0, 0}}, {0.7f, {-10, 0, 0}}, {1, {-15, 0, 0}}})}};
    // An empty clip for an unknown name; BuiltinClip filters names beforehand so that this is not
    // handed out.
    return {};
}

}  // namespace

const std::vector<std::string_view>& StandardRigPaths() {
    static const std::vector<std::string_view> paths = [] {
        std::vector<std::string_view> out;
        for (const Bone& b : Bones()) out.push_back(b.path);
        return out;
    }();
    return paths;
}

Transform& BuildStandardRig(Transform& root) {
    for (const Bone& bone : Bones()) {
        std::string_view path = bone.path;
        size_t slash = path.rfind('/');
        // "Hips/Spine/Chest" splits at its last slash into the parent "Hips/Spine" and the name
        // "Chest". A path with no slash, which is just "Hips", goes directly under root.
        Transform* parent = slash == std::string_view::npos ? &root : root.Find(path.substr(0, slash));
        std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
        GameObject::Create(name, parent).transform().SetLocalPosition(bone.rest);
    }
    return *root.Find("Hips");
}

const std::vector<std::string_view>& BuiltinClipNames() {
    static const std::vector<std::string_view> names = {"Idle", "Walk", "Run", "Jump", "Slap", "Dance", "Wave", "Fall"};
    return names;
}

std::shared_ptr<const AnimationClip> BuiltinClip(std::string_view name) {
    // std::less<> lets the map be searched with a string_view without building a string first. The
    // map keeps a reference to each clip, so repeated calls return the same pointer and clips can
    // be compared by address.
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    // Unknown names stop here and are not cached; the controller parser turns the null into its
    // "unknown clip" error.
    if (std::find(BuiltinClipNames().begin(), BuiltinClipNames().end(), name) == BuiltinClipNames().end()) return nullptr;
    auto clip = std::make_shared<const AnimationClip>(Make(name));
    made.emplace(std::string(name), clip);
    return clip;
}

}  // namespace lt
