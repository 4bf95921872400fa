/*
 * Ties the component to its entry in the Detour crowd of one surface. NavSystem places and removes
 * the agent; while `_surface` is set, `_crowdIndex` picks the entry, and path and velocity queries
 * read that entry rather than a copy. Calls that steer first pass RequireOnMesh, which logs and
 * refuses off the mesh, while velocity, pathPending, hasPath and pathStatus quietly give defaults
 * there.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <DetourCommon.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/nav_system.h"

namespace lt {

namespace {

constexpr int kMaxStraightPath = 64;

NavSystem& System() { return Engine::Current().GetSystem<NavSystem>(); }

// A new target passes through these states before it becomes valid or fails; an agent without a
// target is not pending.
bool IsPending(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// The agent's crowd entry; only called while it is on a mesh.
dtCrowdAgent& CrowdAgent(const Ref<NavMeshSurface>& surface, int index) {
    return *surface->data()->crowd->getEditableAgent(index);
}

}  // namespace

void NavMeshAgent::OnEnable() {
    if (!System().AddAgent(*this))
        LogError("nav: NavMeshAgent on '" + gameObject().Path() +
                 "': not close enough to a navigation mesh to be placed on it; the agent stays off the mesh");
}

void NavMeshAgent::OnDisable() {
    // FindSystem may give null, and then there is no crowd to leave.
    if (NavSystem* system = Engine::Current().FindSystem<NavSystem>()) system->RemoveAgent(*this);
}

bool NavMeshAgent::isOnNavMesh() const { return _surface.Get() != nullptr; }

bool NavMeshAgent::RequireOnMesh(const char* call) const {
    if (isOnNavMesh()) return true;
    LogError(std::string("nav: NavMeshAgent on '") + gameObject().Path() + "': " + call +
             ": the agent is not active and placed on a navigation mesh");
    return false;
}

void NavMeshAgent::WriteTransform() {
    transform().SetPosition(ToVector3(CrowdAgent(_surface, _crowdIndex).npos));
    // Read after SetPosition so that the stored version already counts this write.
    _writtenVersion = transform().worldVersion();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!RequireOnMesh("SetDestination")) return false;
    _destination = target;
    _hasDestination = true;
    System().RequestDestination(*this);
    // Read back rather than assumed true: RequestDestination gets the agent itself and can clear
    // the flag.
    return _hasDestination;
}

void NavMeshAgent::ResetPath() {
    if (!RequireOnMesh("ResetPath")) return;
    // Cleared together with the crowd's target, because a destination left set is kept across
    // rebuilds of the surface.
    _hasDestination = false;
    _surface->data()->crowd->resetMoveTarget(_crowdIndex);
}

bool NavMeshAgent::isStopped() const {
    return RequireOnMesh("isStopped") && _isStopped;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    // The crowd's target is left alone, so the path is still there on resuming.
    if (RequireOnMesh("SetIsStopped")) _isStopped = stopped;
}

Vector3 NavMeshAgent::velocity() const {
    return isOnNavMesh() ? ToVector3(CrowdAgent(_surface, _crowdIndex).vel) : Vector3(0);
}

bool NavMeshAgent::pathPending() const { return isOnNavMesh() && IsPending(CrowdAgent(_surface, _crowdIndex)); }

bool NavMeshAgent::hasPath() const {
    return isOnNavMesh() && CrowdAgent(_surface, _crowdIndex).targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (!isOnNavMesh()) return NavMeshPathStatus::Invalid;
    const dtCrowdAgent& agent = CrowdAgent(_surface, _crowdIndex);
    // On the mesh only a failed target reads as Invalid. With no target, or one still pending, the
    // answer comes from the partial flag alone, so check hasPath as well.
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::Invalid;
    return agent.partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

float NavMeshAgent::remainingDistance() const {
    if (!RequireOnMesh("remainingDistance")) return kUnknownDistance;
    const dtCrowdAgent& agent = CrowdAgent(_surface, _crowdIndex);
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return kUnknownDistance;
    const dtPathCorridor& corridor = agent.corridor;
    float corners[kMaxStraightPath * 3];
    int count = 0;
    if (dtStatusFailed(_surface->data()->query->findStraightPath(corridor.getPos(), corridor.getTarget(),
                                                                 corridor.getPath(), corridor.getPathCount(), corners,
                                                                 nullptr, nullptr, &count, kMaxStraightPath)))
        return kUnknownDistance;
    float distance = 0;
    Vector3 from = ToVector3(corridor.getPos());
    // The first corner is the start itself and adds 0. Corners (0,0,0), (3,0,0), (3,0,4) give 0 +
    // 3 + 4 = 7, and the last leg to the target then adds 0.
    for (int i = 0; i < count; ++i) {
        distance += Distance(from, ToVector3(corners + i * 3));
        from = ToVector3(corners + i * 3);
    }
    // A path with more corners than fit: the rest counts as a straight line.
    return distance + Distance(from, ToVector3(corridor.getTarget()));
}

void NavMeshAgent::Move(Vector3 offset) {
    if (!RequireOnMesh("Move")) return;
    NavMeshData& data = *_surface->data();
    dtCrowdAgent& agent = CrowdAgent(_surface, _crowdIndex);
    const Vector3 wanted = ToVector3(agent.npos) + offset;
    // The corridor stops the move at the mesh edges, so its position, not the wanted one, goes
    // into npos; WriteTransform reads npos and must come after that copy.
    agent.corridor.movePosition(Ptr(wanted), data.query, &data.filter);
    dtVcopy(agent.npos, agent.corridor.getPos());
    agent.boundary.reset();  // the walls near the agent are looked up again from the new place
    WriteTransform();
}

bool NavMeshAgent::Warp(Vector3 position) {
    // Being on a mesh is not required here, so an enabled agent that is off the mesh can be warped
    // onto one.
    if (!isActiveAndEnabled()) {
        LogError("nav: NavMeshAgent on '" + gameObject().Path() + "': Warp: the agent is not active and enabled");
        return false;
    }
    const bool hadDestination = _hasDestination;
    // Cleared first so that PlaceAgent sees an agent without a destination; put back when the
    // placement fails.
    _hasDestination = false;
    if (System().PlaceAgent(*this, position)) return true;
    _hasDestination = hadDestination;
    return false;
}

LT_REGISTER_COMPONENT(NavMeshAgent, Component) {
    field("radius", &NavMeshAgent::radius);
    field("height", &NavMeshAgent::height);
    field("speed", &NavMeshAgent::speed);
    field("angularSpeed", &NavMeshAgent::angularSpeed);
    field("acceleration", &NavMeshAgent::acceleration);
    field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    field("autoBraking", &NavMeshAgent::autoBraking);
    field("updateRotation", &NavMeshAgent::updateRotation);
}

}  // namespace lt
