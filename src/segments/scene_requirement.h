#pragma once
// A stage relies on scene objects it does not own (the segment controller, the tick icon, the
// counter, the main camera). One that is missing is an authoring error: the operation stops at
// its first use, as with any dead handle, and the engine logs where.

#include <string>
#include <string_view>

#include "shell/game.h"

namespace lifetrail {

template <class T>
T& Required(T* object, std::string_view what) {
    if (!object) throw MissingObjectError(std::string("segments: the scene has no ") + std::string(what));
    return *object;
}

}  // namespace lifetrail
