#pragma once
// The standard character rig and the clips built for it, so a character made of simple parts can
// idle, walk, run, jump, slap, dance, wave and fall before any clip is authored. Rotation keys are
// Euler degrees on bones that hang down (arms, legs) or stand up (spine) from their parent.
//
//   Hips
//     Spine / Chest / Neck / Head
//     Spine / Chest / ArmL / ForearmL / HandL      (and ArmR ...)
//     LegL / ShinL                                 (and LegR ...)

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/transform.h"

namespace lt {

/// The 15 bone paths, parents before children.
const std::vector<std::string_view>& StandardRigPaths();

/// Creates the rig's bones under root at their rest places; returns the Hips.
Transform& BuildStandardRig(Transform& root);

/// A built-in clip by name ("Idle", "Walk", "Run", "Jump", "Slap", "Dance", "Wave", "Fall"), made
/// once and shared; null for any other name.
std::shared_ptr<const AnimationClip> BuiltinClip(std::string_view name);
const std::vector<std::string_view>& BuiltinClipNames();

}  // namespace lt
