#pragma once
// Vehicle: on a vehicle template the dealer drops from the sky. On its first frame its rigid body
// is sent downwards at once, mass ignored, so it lands fast; the player's body effects recognise
// a contact with it.

#include "platform/physics/rigidbody.h"
#include "player/player_requests.h"
#include "shell/game.h"

namespace lifetrail {

class Vehicle : public Component, public SqueezingBody {
    LT_REFLECT(Vehicle);

protected:
    void Start() override;
};

}  // namespace lifetrail
