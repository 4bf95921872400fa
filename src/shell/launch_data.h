#pragma once
// LaunchData: a ballistic throw, as Helpers::CalculateLaunchData solves it.

#include "shell/game.h"

namespace lifetrail {

struct LaunchData {
    Vector3 initialVelocity{0, 0, 0};  // world units per second
    float timeToTarget = 0;            // seconds

    LaunchData() = default;
    LaunchData(Vector3 initialVelocity, float timeToTarget) : initialVelocity(initialVelocity), timeToTarget(timeToTarget) {}
};

}  // namespace lifetrail
