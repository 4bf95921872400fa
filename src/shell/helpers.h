#pragma once
// Helpers: the ballistic launch solution used to throw stacked items, and evenly spread points.

#include "shell/game.h"
#include "shell/launch_data.h"

namespace lifetrail {

class Helpers {
public:
    Helpers() = delete;

    /// The throw from launchObject's position to target whose apex is h above the launch point,
    /// under vertical acceleration gravity (negative downwards; the game uses -9.81). An apex below
    /// the target (or below the launch point) is raised to the lowest one that still reaches it.
    static LaunchData CalculateLaunchData(const Transform& launchObject, Vector3 target, float h, float gravity);

    /// A point on the horizontal plane at angle u turns and a random distance between
    /// sqrt(0.3) * radius and radius; advances u by 1 / objCount, so n calls spread n points evenly.
    static Vector3 RandomPointInsideCircle(float radius, float& u, int objCount);
};

}  // namespace lifetrail
