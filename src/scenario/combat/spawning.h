#pragma once
// Shots and their effects are made from templates at a spawn point and belong to the shooter's
// stage: they become children of the root of the shooter's hierarchy (the object with the
// Segment), so they go with it.

#include <string>

#include "shell/game.h"

namespace lifetrail {

/// An instance of the template at the spawn point's position (world), with this rotation.
GameObject& SpawnForStage(const std::string& templatePath, const Transform& spawnPoint, Quaternion rotation,
                          Transform& shooter);

/// The component the spawned object must carry.
template <class T>
T& SpawnedComponent(GameObject& spawned) {
    return *Ref<T>(spawned.GetComponent<T>());
}

}  // namespace lifetrail
