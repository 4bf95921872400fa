#pragma once
// One change of one pointer (a finger, or the mouse with its button held), as sources report it.
//
// Positions are screen pixels with the origin at the bottom left, y up (as cameras and read-back
// pixels measure them); a window backend whose events count from the top converts first.

#include "platform/core/math.h"

namespace lt {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;  // the mouse is pointer 0; fingers keep one id from down to up
    Vector2 position{0, 0};
};

}  // namespace lt
