#pragma once
// The walkable geometry a surface builds from, and the interface of the components that give it.
//
// A surface builds from the solid physics colliders below it (collider_geometry.h) and from every
// component that also derives from NavMeshGeometrySource, skipping subtrees under a
// NavMeshModifier with ignoreFromBuild. NavMeshSource is the module's own source (a box or a
// triangle mesh).

#include <vector>

#include "platform/core/math.h"

namespace lt {

class Transform;

/// World-space triangles plus the solid volumes inside which nothing is walkable.
struct NavGeometry {
    /// A prism with a convex footprint in the XZ plane (a box seen from above) from minY to maxY.
    struct Solid {
        std::vector<Vector3> footprint;  // convex, y ignored
        float minY = 0, maxY = 0;

        bool operator==(const Solid&) const = default;
    };

    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices each, wound so the walkable side is up
    std::vector<Solid> solids;

    /// Adds a box of the given local centre and size under the transform: its six faces and its
    /// volume as a solid (the floor it encloses is not walkable).
    void AddBox(const Transform& transform, Vector3 center, Vector3 size);
    /// Adds local-space triangles under the transform.
    void AddMesh(const Transform& transform, const std::vector<Vector3>& localVertices, const std::vector<int>& indices);
    /// The bounds of every vertex; false when there is none.
    bool Bounds(Vector3& min, Vector3& max) const;

    bool operator==(const NavGeometry&) const = default;
};

class NavMeshGeometrySource {
public:
    virtual ~NavMeshGeometrySource() = default;
    /// Appends this component's walkable geometry in world space.
    virtual void CollectNavGeometry(NavGeometry& out) const = 0;
};

}  // namespace lt
