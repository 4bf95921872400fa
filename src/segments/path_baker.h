#pragma once
// PathBaker: rebuilds a segment's path-finding surfaces, on every segment object.

#include <vector>

#include "platform/nav/nav_mesh_surface.h"
#include "shell/game.h"

namespace lifetrail {

class PathBaker : public Component {
    LT_REFLECT(PathBaker);

public:
    /// Rebuilds each surface, in list order.
    void BakeMesh();

private:
    std::vector<Ref<NavMeshSurface>> _pathSurfaces;
};

}  // namespace lifetrail
