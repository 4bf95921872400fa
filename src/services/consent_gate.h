#pragma once
// The player's consent applied to the outside services: until the player answers, and after a
// refusal, the analytics, progression and attribution services record nothing, and ad requests
// are non-personalised unless allowed. A change applies at once.

#include "shell/game.h"

namespace lifetrail {

/// Applies the stored consent now and after every change; call once the services are attached
/// (again is harmless).
void FollowConsent();

}  // namespace lifetrail
