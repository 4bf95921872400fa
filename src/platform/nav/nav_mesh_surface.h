#pragma once
// NavMeshSurface: builds, when asked, a navigation mesh from the walkable geometry of the objects
// below it (NavMeshGeometrySource components, leaving out what a NavMeshModifier ignores).
// Several surfaces may hold meshes at once, each with its own crowd of agents; a rebuild replaces
// the surface's mesh and moves its agents and carving obstacles onto the new one.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace lt {

struct NavMeshData;
struct NavGeometry;

class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    // Designer fields; the agent values shape the mesh (distance kept from walls, clearance).
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;    // highest step walked up
    float agentSlope = 45.0f;    // steepest walkable slope, degrees
    float voxelSize = 0.5f / 3;  // horizontal cell; finer follows walls closer and builds slower
    float voxelHeight = 0.1f;    // vertical cell; the mesh lies up to one cell above the ground
    int tileSize = 64;           // cells per tile side; an obstacle change rebuilds whole tiles
    float minRegionArea = 2.0f;  // walkable islands smaller than this (m²) are dropped

    /// Builds the mesh now, replacing any previous one. On failure logs why and keeps the old mesh.
    bool BuildNavMesh();
    /// Drops the mesh; the agents on it are off the mesh afterwards.
    void RemoveData();
    bool hasNavMesh() const { return _data != nullptr; }
    /// Polygons of the mesh as built (obstacles not counted), 0 without one.
    int polygonCount() const;
    /// The geometry the surface would build from now.
    void CollectGeometry(NavGeometry& out) const;

    /// The module's own handle to the Detour objects; null without a mesh.
    NavMeshData* data() const { return _data.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavMeshData> _data;
};

}  // namespace lt
