#pragma once
// The body effects rely on components next to them on the character (collider, rigid body,
// animation controller, movement, path-finding agent) and on scene objects (joystick, segment
// controller). One that is missing is an authoring error: the operation stops at its first use,
// as with any dead handle, and the engine logs where.

#include <string>
#include <string_view>

#include "shell/game.h"

namespace lifetrail {

template <class T>
T& Required(T* found, const Component& user, std::string_view what) {
    if (!found) throw MissingObjectError("player: " + user.gameObject().Path() + ": missing " + std::string(what));
    return *found;
}

/// A component the user's own object must carry.
template <class T>
T& OwnComponent(const Component& user, std::string_view what) {
    return Required(user.GetComponent<T>(), user, what);
}

}  // namespace lifetrail
