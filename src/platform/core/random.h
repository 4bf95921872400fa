#pragma once
// Seeded random numbers. A run is repeatable for a given seed and time step.

#include <cstdint>

#include "platform/core/math.h"

namespace lt {

class Random {
public:
    static void InitState(uint32_t seed);
    /// Uniform in [0, 1].
    static float value();
    /// Uniform float in [min, max].
    static float Range(float min, float max);
    /// Uniform int in [min, max); min when the range is empty.
    static int Range(int min, int max);
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
};

}  // namespace lt
