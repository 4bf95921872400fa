/*
 * Rebuilds the linked navigation surfaces one after another on request; an empty list does
 * nothing.
 */
#include "segments/path_baker.h"

namespace lifetrail {

void PathBaker::BakeMesh() {
    for (const Ref<NavMeshSurface>& surface : _pathSurfaces) surface->BuildNavMesh();
}

LT_REGISTER_COMPONENT(PathBaker, Component) {
    field("_pathSurfaces", &PathBaker::_pathSurfaces);
    method("BakeMesh", &PathBaker::BakeMesh);
}

}  // namespace lifetrail
