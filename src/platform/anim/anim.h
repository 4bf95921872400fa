#pragma once
// The animation module in one include: curves, clips, controllers, the Animator and its system,
// the standard rig with its built-in clips, and the controller reader (blend-shape weights live
// on render's SkinnedMeshRenderer).

#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_curve.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/controller_json.h"
#include "platform/anim/standard_rig.h"
