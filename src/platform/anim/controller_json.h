#pragma once
// Reads an AnimatorController from JSON text (comments allowed):
//
//   { "name": "Character",
//     "parameters": [ { "name": "Blend", "type": "float", "default": 0 }, { "name": "Jump", "type": "trigger" } ],
//     "clips": { "Nod": { "length": 1, "loop": true,
//                         "tracks": [ { "path": "Hips/Spine/Chest/Neck/Head", "property": "rotation",
//                                       "keys": [ [0, 0, 0, 0], [0.5, 10, 0, 0], [1, 0, 0, 0] ] } ] } },
//     "layers": [ { "name": "Base", "weight": 1, "default": "Move",
//                   "states": [ { "name": "Move", "blend": { "parameter": "Blend",
//                                                            "motions": [ [0, "Idle"], [0.5, "Walk"], [1, "Run"] ] } },
//                               { "name": "Jump", "clip": "Jump", "speed": 1,
//                                 "transitions": [ { "to": "Move", "exitTime": 0.9, "duration": 0.2 } ] } ],
//                   "anyState": [ { "to": "Jump", "duration": 0.1,
//                                   "conditions": [ { "parameter": "Jump", "mode": "if" } ] } ] } ] }
//
// Types: float, int, bool, trigger. Modes: if, ifNot, greater, less, equals, notEqual (with
// "threshold"). Properties: position, rotation (Euler degrees), scale; keys are [time, x, y, z] with
// smooth tangents. A clip name not defined in "clips" is a built-in clip (standard_rig.h).

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animator_controller.h"

namespace lt {

struct ControllerParseResult {
    std::shared_ptr<const AnimatorController> controller;  // null on error
    std::string error;  // "anim: <source>: layers[0].states[1]: unknown clip 'Wlk'"
};

ControllerParseResult ParseAnimatorController(std::string_view text, std::string_view source);

}  // namespace lt
