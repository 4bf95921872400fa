#pragma once
// NavSystem: the module's part of the frame. Keeps the enabled surfaces, agents and obstacles,
// moves the agents in FrameUpdate (scaled time) and re-carves moved obstacles.
//
// Each surface has its own crowd: an agent belongs to the surface it was placed on and does not
// walk across to another surface's mesh (segments build separate surfaces).

#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace lt {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavSystem : public EngineSystem {
public:
    static constexpr int kOrder = 200;

    void FrameUpdate(float deltaTime, float unscaledDeltaTime) override;

    /// The nearest mesh point within the half extents of point over every attached surface.
    struct Placement {
        NavMeshSurface* surface = nullptr;
        uint32_t polygon = 0;
        Vector3 position{0, 0, 0};
    };
    bool FindNearest(Vector3 point, Vector3 halfExtents, uint16_t includeFlags, Placement& out) const;
    /// NavMesh::CalculatePath over the surface the start is placed on.
    bool FindPath(Vector3 from, Vector3 to, uint16_t includeFlags, std::vector<Vector3>& corners) const;

    // ---- Called by the components ----
    /// A surface's mesh joins: carving obstacles cut it and off-mesh agents near it are placed.
    void AttachSurface(NavMeshSurface& surface);
    /// A surface's mesh leaves: obstacles forget it and its agents go off the mesh, onto another
    /// surface within reach unless the surface is rebuilding (its new mesh attaches next).
    void DetachSurface(NavMeshSurface& surface, bool rebuilding = false);
    /// Places the agent near its transform; false (agent off the mesh) when no mesh is near.
    bool AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    /// Puts an agent that is off the mesh onto the nearest mesh point within reach of position.
    bool PlaceAgent(NavMeshAgent& agent, Vector3 position);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    /// Asks the agent's crowd for a path to its destination; drops the destination when the mesh
    /// has no point near it.
    void RequestDestination(NavMeshAgent& agent);

private:
    void Carve(NavMeshObstacle& obstacle);
    void Uncarve(NavMeshObstacle& obstacle);
    /// A moved obstacle: its old holes and its new ones in one rebuild of the tiles they touch.
    void Recarve(NavMeshObstacle& obstacle);
    /// Queue the obstacle's holes where it stands now, or the removal of the ones it has, noting
    /// each surface whose tiles must be rebuilt in _changedSurfaces.
    void AddHoles(NavMeshObstacle& obstacle);
    void RemoveHoles(NavMeshObstacle& obstacle);
    void NoteChanged(NavMeshSurface& surface);
    /// Rebuilds the tiles of every surface in _changedSurfaces and empties it.
    void ApplyChangedSurfaces();
    /// Queues the removal of one of the obstacle's holes in the surface; false (logged) if refused.
    bool RemoveHole(const NavMeshObstacle& obstacle, const NavMeshSurface& surface, uint32_t hole);
    /// Applies the surface's queued obstacle changes, logging a tile that could not be rebuilt.
    void ApplyObstacleChanges(const NavMeshSurface& surface);
    void SyncObstacles();
    void PrepareAgent(NavMeshAgent& agent);
    void FinishAgent(NavMeshAgent& agent, float deltaTime);

    std::vector<Ref<NavMeshSurface>> _surfaces;
    std::vector<Ref<NavMeshAgent>> _agents;
    std::vector<Ref<NavMeshObstacle>> _obstacles;
    std::vector<Ref<NavMeshAgent>> _agentSnapshot;  // FrameUpdate's
    std::vector<NavMeshSurface*> _changedSurfaces;  // kept for its room
};

}  // namespace lt
