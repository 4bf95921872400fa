#pragma once
// Whether a contact came from a vehicle. Vehicles are scenario actors that the body effects only
// recognise by their component; they are looked up by registered name, so the player needs no
// link to the scenario code.

#include "shell/game.h"

namespace lifetrail {

/// True when the object (not its parents or children) carries a Vehicle component.
inline bool IsVehicle(GameObject& object) {
    static const TypeInfo* const vehicle = FindType("Vehicle");
    return vehicle && vehicle->findOn(object) != nullptr;
}

}  // namespace lifetrail
