#pragma once
// NavMeshSource: walkable geometry for the surface above it, as a box or a triangle mesh, for
// objects that have no collider or renderer to give it.

#include <vector>

#include "platform/core/component.h"
#include "platform/nav/nav_geometry.h"

namespace lt {

class NavMeshSource : public Component, public NavMeshGeometrySource {
public:
    enum class Kind { Box, Mesh };

    // Designer fields.
    Kind kind = Kind::Box;
    Vector3 center{0, 0, 0};       // local
    Vector3 size{1, 1, 1};         // local, for a box
    std::vector<Vector3> vertices; // local, for a mesh
    std::vector<int> triangles;    // three indices each, clockwise seen from the walkable side

    void CollectNavGeometry(NavGeometry& out) const override;
};

/// Marks an object so that surfaces leave it and everything below it out of their build.
class NavMeshModifier : public Component {
public:
    bool ignoreFromBuild = false;  // designer field
};

}  // namespace lt
