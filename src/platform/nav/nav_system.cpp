/*
 * Runs agents and carving obstacles over the attached surfaces, on top of Detour's crowd and tile
 * cache. Each frame re-cuts moved obstacles, pushes agent settings into the crowds, updates the
 * crowds and copies the results back to the transforms. An agent is on a mesh while its _surface
 * is set, and _crowdIndex is then its slot in that surface's crowd. Holes are first queued in a
 * surface's tile cache and take effect when ApplyObstacleChanges runs; _changedSurfaces remembers
 * which surfaces wait for that.
 */
#include "platform/nav/nav_system.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_mesh_surface.h"

namespace lt {

namespace {

// Matches by address, and also sweeps out references whose object is gone, so the lists need no
// separate cleanup.
template <class T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &item || r.Get() == nullptr; });
}

// A halted agent keeps its slot and target but gets a top speed of 0, so lifting the halt needs no
// new path request. The ranges grow with the agent: a radius of 0.5 gives a query range of 6 and a
// path optimization range of 15.
dtCrowdAgentParams CrowdParams(const NavMeshAgent& agent, bool halted) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = halted ? 0.0f : agent.speed;
    params.collisionQueryRange = agent.radius * 12;
    params.pathOptimizationRange = agent.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return params;
}

/// Whether the obstacle would cut any tile of the cache, by the cache's own bounds. An obstacle
/// that cuts none must not be added: the tile cache frees a removed obstacle only when it rebuilds
/// a tile, so each such add would keep a place in the cache's pool for good.
bool CutsATile(const dtTileCache& cache, const dtTileCacheObstacle& shape) {
    float min[3], max[3];
    cache.getObstacleBounds(&shape, min, max);
    dtCompressedTileRef tiles[DT_MAX_TOUCHED_TILES];
    int count = 0;
    return dtStatusSucceed(cache.queryTiles(min, max, tiles, &count, DT_MAX_TOUCHED_TILES)) && count > 0;
}

}  // namespace

// ---- Surfaces ----

bool NavSystem::FindNearest(Vector3 point, Vector3 halfExtents, uint16_t includeFlags, Placement& out) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(includeFlags);
    float best = std::numeric_limits<float>::infinity();
    // Each surface offers its own nearest point and the smallest squared distance wins. The
    // comparison is strict, so on a tie the surface earlier in the list is kept.
    for (const Ref<NavMeshSurface>& ref : _surfaces) {
        NavMeshSurface* surface = ref.Get();
        if (!surface || !surface->data()) continue;
        dtPolyRef polygon = 0;
        Vector3 nearest;
        if (!surface->data()->FindNearest(point, halfExtents, filter, polygon, nearest)) continue;
        if (float d = SqrMagnitude(nearest - point); d < best) {
            best = d;
            out = {surface, polygon, nearest};
        }
    }
    // out is written only on a hit, so this test relies on the caller passing a fresh Placement.
    return out.surface != nullptr;
}

// Finds a chain of polygons first, then pulls a straight path through it to get the corners. Both
// steps use the start's surface alone. Corners are appended without clearing the vector, and the
// start point is left out.
bool NavSystem::FindPath(Vector3 from, Vector3 to, uint16_t includeFlags, std::vector<Vector3>& corners) const {
    constexpr int kMaxPolygons = 256, kMaxCorners = 64;
    Placement start;
    if (!FindNearest(from, Vector3(NavMeshAgent::kPlacementDistance), includeFlags, start)) return false;
    const NavMeshData& data = *start.surface->data();
    dtQueryFilter filter;
    filter.setIncludeFlags(includeFlags);
    // The target may lie off the mesh (an object on a table): search wide for its nearest point.
    dtPolyRef end = 0;
    Vector3 endPoint;
    // The mesh's full size serves as half extents, so from a target inside the bounds the search
    // box covers the whole mesh. The minimum of 1 keeps the box from having no height on a
    // perfectly flat mesh.
    const Vector3 reach = glm::max(data.boundsMax - data.boundsMin, Vector3(1.0f));
    if (!data.FindNearest(to, reach, filter, end, endPoint)) return false;
    dtPolyRef polygons[kMaxPolygons];
    int polygonCount = 0;
    // An empty result counts as failure, which also keeps the index polygonCount - 1 below valid.
    if (dtStatusFailed(data.query->findPath(start.polygon, end, Ptr(start.position), Ptr(endPoint), &filter, polygons,
                                            &polygonCount, kMaxPolygons)) ||
        polygonCount == 0)
        return false;
    // A partial path ends at the polygon nearest the target.
    if (polygons[polygonCount - 1] != end)
        data.query->closestPointOnPoly(polygons[polygonCount - 1], Ptr(endPoint), &endPoint.x, nullptr);
    float points[kMaxCorners * 3];
    int count = 0;
    if (dtStatusFailed(data.query->findStraightPath(Ptr(start.position), Ptr(endPoint), polygons, polygonCount, points,
                                                    nullptr, nullptr, &count, kMaxCorners)))
        return false;
    for (int i = 1; i < count; ++i) corners.push_back(ToVector3(points + i * 3));  // 0 is the start
    // A straight path of one point is only the start, so the end is added; a true result never
    // leaves corners empty.
    if (corners.empty()) corners.push_back(endPoint);
    return true;
}

void NavSystem::AttachSurface(NavMeshSurface& surface) {
    if (std::none_of(_surfaces.begin(), _surfaces.end(), [&](auto& r) { return r.Get() == &surface; }))
        _surfaces.emplace_back(surface);
    // Carve adds holes on every attached surface, not just the new one, so the existing holes are
    // removed first or the other surfaces would be cut twice.
    for (const Ref<NavMeshObstacle>& obstacle : _obstacles)
        if (obstacle && obstacle->carving) {
            Uncarve(*obstacle);
            Carve(*obstacle);
        }
    // Only agents without a surface are tried; one already placed stays where it is even if the
    // new mesh is nearer.
    for (const Ref<NavMeshAgent>& agent : _agents)
        if (agent && !agent->_surface) PlaceAgent(*agent, agent->transform().position());
}

void NavSystem::DetachSurface(NavMeshSurface& surface, bool rebuilding) {
    // The surface leaves the list first, because PlaceAgent below searches that list and could
    // otherwise put an agent straight back on it.
    Erase(_surfaces, surface);
    NavMeshData* data = surface.data();
    for (const Ref<NavMeshAgent>& ref : _agents) {
        NavMeshAgent* agent = ref.Get();
        if (!agent || agent->_surface.Get() != &surface) continue;
        if (data) data->crowd->removeAgent(agent->_crowdIndex);
        agent->_surface.Reset();
        agent->_crowdIndex = -1;
        // An agent where two surfaces meet goes on on the one that stays; a rebuild puts it back
        // on the new mesh when that attaches.
        if (!rebuilding) PlaceAgent(*agent, agent->transform().position());
    }
    // A disabled surface keeps its mesh; it must come back without the holes.
    bool changed = false;
    // Removals are queued for all obstacles and applied once after the loop, so three holes in
    // this surface cost one ApplyObstacleChanges. The obstacle's _carved flag stays set: its holes
    // on other surfaces remain, and AttachSurface cuts this one again when it returns.
    for (const Ref<NavMeshObstacle>& ref : _obstacles) {
        NavMeshObstacle* obstacle = ref.Get();
        if (!obstacle) continue;
        std::erase_if(obstacle->_carves, [&](const NavMeshObstacle::Carve& carve) {
            if (carve.surface.Get() != &surface) return false;
            if (data) changed |= RemoveHole(*obstacle, surface, carve.obstacle);
            return true;
        });
    }
    if (changed) ApplyObstacleChanges(surface);
}

// ---- Agents ----

bool NavSystem::AddAgent(NavMeshAgent& agent) {
    // The agent stays listed even when placing fails, so that AttachSurface can place it once a
    // mesh comes within reach.
    if (std::none_of(_agents.begin(), _agents.end(), [&](auto& r) { return r.Get() == &agent; }))
        _agents.emplace_back(agent);
    return PlaceAgent(agent, agent.transform().position());
}

void NavSystem::RemoveAgent(NavMeshAgent& agent) {
    // The crowd slot is given back before _surface and _crowdIndex are cleared, since both are
    // needed to find it.
    if (NavMeshSurface* surface = agent._surface.Get(); surface && surface->data())
        surface->data()->crowd->removeAgent(agent._crowdIndex);
    agent._surface.Reset();
    agent._crowdIndex = -1;
    Erase(_agents, agent);
}

// Looks for the new spot before touching anything, so when no mesh is near the agent keeps
// whatever placement it had. The mask 0xffff accepts a polygon with any flag set.
bool NavSystem::PlaceAgent(NavMeshAgent& agent, Vector3 position) {
    Placement placement;
    const Vector3 reach(NavMeshAgent::kPlacementDistance);
    if (!FindNearest(position, reach, 0xffff, placement)) return false;
    // The old slot is freed before a new one is asked for, so an agent that lands on the same
    // surface can be placed again even when its crowd is full.
    if (NavMeshSurface* old = agent._surface.Get(); old && old->data()) old->data()->crowd->removeAgent(agent._crowdIndex);
    NavMeshData& data = *placement.surface->data();
    const dtCrowdAgentParams params = CrowdParams(agent, agent._isStopped);
    const int index = data.crowd->addAgent(Ptr(placement.position), &params);
    if (index < 0) {
        LogError("nav: NavMeshAgent on '" + agent.gameObject().Path() + "': the surface's crowd is full");
        agent._surface.Reset();
        return false;
    }
    agent._surface = placement.surface;
    agent._crowdIndex = index;
    agent.WriteTransform();
    // A fresh crowd slot has no target, so the destination remembered by the agent is requested
    // again.
    if (agent._hasDestination) RequestDestination(agent);
    return true;
}

// The agent must be on a mesh, as _surface is used without a test. The search reaches one agent
// height along each axis: an agent 2 high accepts a mesh point up to 2 away in x, y and z.
void NavSystem::RequestDestination(NavMeshAgent& agent) {
    NavMeshData& data = *agent._surface->data();
    dtPolyRef polygon = 0;
    Vector3 target;
    const Vector3 reach(agent.height, agent.height, agent.height);
    if (!data.FindNearest(agent._destination, reach, data.filter, polygon, target) ||
        !data.crowd->requestMoveTarget(agent._crowdIndex, polygon, Ptr(target))) {
        // The crowd's target is cleared too, or the agent would go on walking to its previous
        // destination.
        data.crowd->resetMoveTarget(agent._crowdIndex);
        agent._hasDestination = false;
    }
}

void NavSystem::PrepareAgent(NavMeshAgent& agent) {
    // Someone else moved the transform (a teleport, a moving parent): start again from there.
    if (agent.transform().worldVersion() != agent._writtenVersion && !PlaceAgent(agent, agent.transform().position()))
        return;
    // Read only now, because PlaceAgent above may have changed both the surface and the index.
    NavMeshData& data = *agent._surface->data();
    const dtCrowdAgent* crowdAgent = data.crowd->getAgent(agent._crowdIndex);
    // Only a path already shorter in a straight line can be within the stopping distance.
    bool arrived = false;
    // With a stoppingDistance of 2, a target 1.5 away behind a wall passes this cheap test, but if
    // the path round the wall is 6 long the agent walks on.
    if (agent.stoppingDistance > 0 && crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID &&
        Distance(ToVector3(crowdAgent->npos), ToVector3(crowdAgent->targetPos)) <= agent.stoppingDistance)
        arrived = agent.remainingDistance() <= agent.stoppingDistance;
    // Worked out anew each frame, so changed speeds and radii take effect and an arrived agent
    // sets off again once its target is farther than the stopping distance.
    const dtCrowdAgentParams params = CrowdParams(agent, agent._isStopped || arrived);
    data.crowd->updateAgentParameters(agent._crowdIndex, &params);
}

void NavSystem::FinishAgent(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent* crowdAgent = agent._surface->data()->crowd->getAgent(agent._crowdIndex);
    agent.WriteTransform();
    // The vertical speed is dropped so that the agent turns about the up axis only and does not
    // tilt on slopes.
    const Vector3 heading(crowdAgent->vel[0], 0, crowdAgent->vel[2]);
    // The limit is on the squared speed, so 1e-4 means 0.01 units per second; below that the
    // direction is too weak to turn towards.
    if (agent.updateRotation && SqrMagnitude(heading) > 1e-4f) {
        Transform& transform = agent.transform();
        transform.SetRotation(RotateTowards(transform.rotation(), LookRotation(heading), agent.angularSpeed * deltaTime));
        // Turning the transform changes its version. Without recording it, PrepareAgent would take
        // the turn for an outside move and place the agent again next frame.
        agent._writtenVersion = transform.worldVersion();
    }
}

// ---- Obstacles ----

void NavSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::none_of(_obstacles.begin(), _obstacles.end(), [&](auto& r) { return r.Get() == &obstacle; }))
        _obstacles.emplace_back(obstacle);
    if (obstacle.carving) Carve(obstacle);
}

void NavSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    Uncarve(obstacle);
    Erase(_obstacles, obstacle);
}

void NavSystem::Carve(NavMeshObstacle& obstacle) {
    AddHoles(obstacle);
    ApplyChangedSurfaces();
}

void NavSystem::Uncarve(NavMeshObstacle& obstacle) {
    RemoveHoles(obstacle);
    ApplyChangedSurfaces();
}

void NavSystem::Recarve(NavMeshObstacle& obstacle) {
    RemoveHoles(obstacle);
    AddHoles(obstacle);
    ApplyChangedSurfaces();
}

// Keeps each surface once, so that Recarve, which may note the same surface for the old hole and
// for the new one, applies its changes in a single pass.
void NavSystem::NoteChanged(NavMeshSurface& surface) {
    if (std::find(_changedSurfaces.begin(), _changedSurfaces.end(), &surface) == _changedSurfaces.end())
        _changedSurfaces.push_back(&surface);
}

// The raw pointers live only within one Carve, Uncarve or Recarve; clearing the list keeps any
// from outliving its surface.
void NavSystem::ApplyChangedSurfaces() {
    for (NavMeshSurface* surface : _changedSurfaces) ApplyObstacleChanges(*surface);
    _changedSurfaces.clear();
}

// Works out the shape in world space once, then queues a hole in each surface it touches and
// stores the reference needed to remove it. Earlier holes must be gone, since _carves is only
// appended to, and the caller must run ApplyChangedSurfaces afterwards.
void NavSystem::AddHoles(NavMeshObstacle& obstacle) {
    const Transform& transform = obstacle.transform();
    // A mirrored object has a negative scale, which would turn the extents negative.
    const Vector3 scale = glm::abs(transform.lossyScale());
    const Vector3 center = transform.TransformPoint(obstacle.center);
    Vector3 halfExtents;
    // A box of size (2, 1, 4) under scale (1, 2, 1) gets half extents (1, 1, 2). A cylinder has to
    // stay round, so it takes the larger horizontal scale: radius 0.5 under x 1 and z 3 becomes
    // 1.5.
    if (obstacle.shape == NavMeshObstacle::Shape::Box)
        halfExtents = obstacle.size * scale * 0.5f;
    else
        halfExtents = Vector3(obstacle.radius * std::max(scale.x, scale.z), obstacle.height * scale.y * 0.5f,
                              obstacle.radius * std::max(scale.x, scale.z));
    // Detour turns +X towards +Z for a positive angle; this frame's yaw turns +Z towards +X.
    const float yaw = -transform.eulerAngles().y * kDeg2Rad;
    // Detour places a cylinder by the middle of its bottom, but an oriented box by its centre.
    const Vector3 base = center - Vector3(0, halfExtents.y, 0);

    for (const Ref<NavMeshSurface>& ref : _surfaces) {
        NavMeshSurface* surface = ref.Get();
        if (!surface || !surface->data()) continue;
        NavMeshData& data = *surface->data();
        // The tile cache cuts the bare shape; agents keep their radius from it as from walls.
        const Vector3 grown = halfExtents + Vector3(data.agentRadius, 0, data.agentRadius);
        dtTileCacheObstacle shape{};
        if (obstacle.shape == NavMeshObstacle::Shape::Box) {
            // The rotation is left out here: Detour bounds an oriented box by a square wide enough
            // for any yaw, so the tile test does not need it.
            shape.type = DT_OBSTACLE_ORIENTED_BOX;
            dtVcopy(shape.orientedBox.center, Ptr(center));
            dtVcopy(shape.orientedBox.halfExtents, Ptr(grown));
        } else {
            shape.type = DT_OBSTACLE_CYLINDER;
            dtVcopy(shape.cylinder.pos, Ptr(base));
            shape.cylinder.radius = grown.x;
            shape.cylinder.height = halfExtents.y * 2;
        }
        if (!CutsATile(*data.tileCache, shape)) continue;
        dtObstacleRef added = 0;
        const dtStatus status = obstacle.shape == NavMeshObstacle::Shape::Box
                                    ? data.tileCache->addBoxObstacle(Ptr(center), Ptr(grown), yaw, &added)
                                    : data.tileCache->addObstacle(Ptr(base), grown.x, halfExtents.y * 2, &added);
        // A refusal skips this surface alone; the rest are still tried, and no record is stored
        // that a later removal would trip over.
        if (dtStatusFailed(status)) {
            const std::string why = dtStatusDetail(status, DT_OUT_OF_MEMORY)
                                        ? " has no room for another obstacle (it holds at most " +
                                              std::to_string(data.tileCache->getObstacleCount()) + ")"
                                        : " refused the obstacle";
            LogError("nav: NavMeshObstacle on '" + obstacle.gameObject().Path() + "': the surface '" +
                     surface->gameObject().Path() + "'" + why + "; not carved");
            continue;
        }
        obstacle._carves.push_back({surface, added});
        NoteChanged(*surface);
    }
    // Recorded even when no surface was cut, so that SyncObstacles waits for a move instead of
    // trying again every frame.
    obstacle._carvedPosition = center;
    obstacle._carvedVersion = transform.worldVersion();
    obstacle._carved = true;
}

// A surface that is gone or has no mesh took its holes with it, so only the record is dropped.
void NavSystem::RemoveHoles(NavMeshObstacle& obstacle) {
    for (const NavMeshObstacle::Carve& carve : obstacle._carves) {
        NavMeshSurface* surface = carve.surface.Get();
        if (!surface || !surface->data()) continue;
        if (RemoveHole(obstacle, *surface, carve.obstacle)) NoteChanged(*surface);
    }
    obstacle._carves.clear();
    obstacle._carved = false;
}

// The surface must have a mesh; both callers check that first.
bool NavSystem::RemoveHole(const NavMeshObstacle& obstacle, const NavMeshSurface& surface, uint32_t hole) {
    if (surface.data()->RemoveObstacle(hole)) return true;
    LogError("nav: NavMeshObstacle on '" + obstacle.gameObject().Path() + "': the surface '" + surface.gameObject().Path() +
             "' refused to remove its hole; the way there stays shut");
    return false;
}

void NavSystem::ApplyObstacleChanges(const NavMeshSurface& surface) {
    if (!surface.data()->ApplyObstacleChanges())
        LogError("nav: NavMeshSurface on '" + surface.gameObject().Path() +
                 "': a tile could not be rebuilt after an obstacle changed; the mesh there keeps its old shape");
}

void NavSystem::SyncObstacles() {
    for (const Ref<NavMeshObstacle>& ref : _obstacles) {
        NavMeshObstacle* obstacle = ref.Get();
        if (!obstacle) continue;
        // Carved here means placed: an obstacle over no mesh cuts nothing and stays where it was put.
        const bool carved = obstacle->_carved;
        // Carving can be switched while running: off removes the holes, and on arrives below with
        // carved false, which skips both tests and cuts at once.
        if (!obstacle->carving) {
            if (carved) Uncarve(*obstacle);
            continue;
        }
        const Transform& transform = obstacle->transform();
        if (carved && transform.worldVersion() == obstacle->_carvedVersion) continue;
        const Vector3 center = transform.TransformPoint(obstacle->center);
        // The distance is measured from the last cut, not the last frame, so slow drift adds up:
        // with a threshold of 0.1 and steps of 0.04, the third step (0.12) cuts again.
        if (carved && Distance(center, obstacle->_carvedPosition) < obstacle->carvingMoveThreshold) continue;
        Recarve(*obstacle);
    }
}

// ---- Frame ----

void NavSystem::FrameUpdate(float deltaTime, float /*unscaledDeltaTime*/) {
    if (deltaTime <= 0) return;  // scaled time stands still, and so do the agents
    // Obstacles come first, so that the agents move on the mesh as it is cut this frame.
    SyncObstacles();
    // Placement may move agents between lists, so walk a snapshot (kept, so that its room is reused).
    _agentSnapshot.assign(_agents.begin(), _agents.end());
    // Every agent is prepared before any crowd is updated, because placing may shift an agent
    // between crowds and the agents in a crowd steer round each other.
    for (const Ref<NavMeshAgent>& agent : _agentSnapshot)
        if (agent && agent->_surface) PrepareAgent(*agent);
    for (const Ref<NavMeshSurface>& surface : _surfaces)
        if (surface && surface->data()) surface->data()->crowd->update(deltaTime, nullptr);
    // _surface is tested again because PrepareAgent can leave an agent off the mesh when a crowd
    // is full.
    for (const Ref<NavMeshAgent>& agent : _agentSnapshot)
        if (agent && agent->_surface) FinishAgent(*agent, deltaTime);
}

}  // namespace lt
