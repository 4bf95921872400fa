/*
 * Works out throw speeds and scattered points by closed formulas, keeping no state besides the
 * random source and the caller's u.
 */
#include "shell/helpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lifetrail {

LaunchData Helpers::CalculateLaunchData(const Transform& launchObject, Vector3 target, float h, float gravity) {
    const Vector3 p = launchObject.position();
    const float dy = target.y - p.y;
    const Vector3 d{target.x - p.x, 0, target.z - p.z};
    // A throw peaks at or above where it starts, and must peak at or above where it lands.
    const float apex = std::max({h, dy, 0.0f});
    // Rise time to the apex plus fall time from it; with h 1 and dy 3 the apex is 3, so the fall
    // takes no time.
    const float time = std::sqrt(-2 * apex / gravity) + std::sqrt(2 * (dy - apex) / gravity);
    const float verticalSpeed = std::sqrt(-2 * gravity * apex);
    const float sign = gravity >= 0 ? 1.0f : -1.0f;
    const Vector3 initialVelocity = d / time + vec3::up * verticalSpeed * -sign;
    return LaunchData(initialVelocity, time);
}

Vector3 Helpers::RandomPointInsideCircle(float radius, float& u, int objCount) {
    const float angle = 2 * std::numbers::pi_v<float> * u;
    const float r = Random::Range(0.3f, 1.0f);
    // The root spreads points evenly by area rather than crowding them towards the centre.
    const float distance = radius * std::sqrt(r);
    u += 1.0f / static_cast<float>(objCount);
    return {distance * std::cos(angle), 0, distance * std::sin(angle)};
}

}  // namespace lifetrail
