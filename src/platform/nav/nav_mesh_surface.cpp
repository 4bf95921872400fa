/*
 * Gathers walkable geometry from an object and its descendants, has a navigation mesh built from
 * it with the surface's settings, and gives that mesh to NavSystem. The mesh lives in _data, and
 * NavSystem reaches it through data(). So the old mesh must be detached before _data is replaced
 * or reset, and the new one attached only once it is stored there.
 */
#include "platform/nav/nav_mesh_surface.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"
#include "platform/nav/collider_geometry.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_system.h"

namespace lt {

namespace {

// Walks the hierarchy depth first, starting with the surface's own object. An early return drops
// the whole subtree, so a child cannot opt back in below an ignored or inactive parent.
void Collect(const GameObject& object, NavGeometry& out) {
    if (const auto* modifier = object.GetComponent<NavMeshModifier>(); modifier && modifier->ignoreFromBuild) return;
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        // A component already taken as a collider is not asked again as a source, so it cannot add
        // its geometry twice.
        if (CollectColliderGeometry(*component, out)) continue;
        if (const auto* source = dynamic_cast<const NavMeshGeometrySource*>(component.get());
            source && component->enabled())
            source->CollectNavGeometry(out);
    }
    for (const Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::CollectGeometry(NavGeometry& out) const { Collect(gameObject(), out); }

bool NavMeshSurface::BuildNavMesh() {
    NavGeometry geometry;
    CollectGeometry(geometry);
    NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentClimb = agentClimb;
    settings.agentSlope = agentSlope;
    settings.cellSize = voxelSize;
    settings.cellHeight = voxelHeight;
    settings.tileSize = tileSize;
    settings.minRegionArea = minRegionArea;
    std::string error;
    std::unique_ptr<NavMeshData> built = BuildNavMeshData(settings, geometry, error);
    // Nothing has been detached yet, so a failed build leaves the old mesh and its agents in
    // place.
    if (!built) {
        LogError("nav: NavMeshSurface on '" + gameObject().Path() + "': BuildNavMesh: " + error);
        return false;
    }
    auto& system = Engine::Current().GetSystem<NavSystem>();
    // Must run while _data still holds the old mesh, because detaching removes agents and holes
    // from it.
    system.DetachSurface(*this, /*rebuilding=*/true);
    _data = std::move(built);
    // A disabled surface only stores the mesh; OnEnable attaches it later.
    if (isActiveAndEnabled()) system.AttachSurface(*this);
    return true;
}

void NavMeshSurface::RemoveData() {
    if (!_data) return;
    Engine::Current().GetSystem<NavSystem>().DetachSurface(*this);
    _data.reset();
}

int NavMeshSurface::polygonCount() const { return _data ? _data->polygonCount : 0; }

void NavMeshSurface::OnEnable() {
    if (_data) Engine::Current().GetSystem<NavSystem>().AttachSurface(*this);
}

void NavMeshSurface::OnDisable() {
    // Without a NavSystem there is nothing to detach from. _data is kept for the next OnEnable.
    if (NavSystem* system = Engine::Current().FindSystem<NavSystem>()) system->DetachSurface(*this);
}

LT_REGISTER_COMPONENT(NavMeshSurface, Component) {
    field("agentRadius", &NavMeshSurface::agentRadius);
    field("agentHeight", &NavMeshSurface::agentHeight);
    field("agentClimb", &NavMeshSurface::agentClimb);
    field("agentSlope", &NavMeshSurface::agentSlope);
    field("voxelSize", &NavMeshSurface::voxelSize);
    field("voxelHeight", &NavMeshSurface::voxelHeight);
    field("tileSize", &NavMeshSurface::tileSize);
    field("minRegionArea", &NavMeshSurface::minRegionArea);
    method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
    method("RemoveData", &NavMeshSurface::RemoveData);
}

}  // namespace lt
