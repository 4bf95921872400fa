#pragma once
// NavMesh: queries over every surface mesh that is built and enabled.

#include <vector>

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
    /// The corners of the shortest path over the mesh that sourcePosition stands on (found within
    /// 2 m) to the mesh point nearest targetPosition, ending with that point; `corners` excludes
    /// the start. False (corners empty) when the start is off every mesh or no path leads on.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, std::vector<Vector3>& corners);
};

}  // namespace lt
