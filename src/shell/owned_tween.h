#pragma once
// Every tween the game makes belongs to an object, normally the component whose code makes it:
// the tween and its callbacks end quietly when that object is destroyed, so a callback that
// captures its component never runs on a dead one. Ownership follows the code, not the call: a
// component calling another's method does not own the tweens the other makes there, since each
// names itself where it makes them. A tween placed straight into a sequence belongs to the
// sequence. A build step (cmake/check_tween_owners.cmake) refuses a game tween made otherwise.
//
//   OwnedBy(*this, Tween::Move(transform(), target, 1.0f)).OnComplete([this] { BakeMesh(); });

#include <concepts>

#include "platform/tween/tween.h"

namespace lifetrail {

template <std::derived_from<lt::Tween> T>
T OwnedBy(const lt::Object& owner, T tween) {
    tween.SetOwner(owner);
    return tween;
}

}  // namespace lifetrail
