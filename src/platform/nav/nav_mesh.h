#pragma once
// NavMesh: queries over every surface mesh that is built and enabled.

#include "platform/core/math.h"

namespace lt {

struct NavMeshHit {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};  // always zero, as callers expect
    float distance = 0;
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    /// Bit 0 of an area mask: the walkable area every surface builds.
    static constexpr int WalkableArea = 1;

    /// The nearest mesh point within maxDistance of sourcePosition whose area is in areaMask;
    /// ignores what lies between (a point under a ceiling may snap to the floor above it).
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace lt
