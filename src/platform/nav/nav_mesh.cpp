#include "platform/nav/nav_mesh.h"

#include "platform/core/engine.h"
#include "platform/nav/nav_system.h"

namespace lt {

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    NavSystem* system = Engine::Current().FindSystem<NavSystem>();
    // Every area's polygons carry the flag bit of their area, so the mask filters them directly.
    const auto flags = static_cast<uint16_t>(areaMask & 0xffff);
    if (!system || maxDistance < 0 || flags == 0) return false;
    NavSystem::Placement placement;
    if (!system->FindNearest(sourcePosition, Vector3(maxDistance), flags, placement)) return false;
    // The search is a box; the contract is a sphere.
    const float distance = Distance(placement.position, sourcePosition);
    if (distance > maxDistance) return false;
    hit.position = placement.position;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, std::vector<Vector3>& corners) {
    corners.clear();
    NavSystem* system = Engine::Current().FindSystem<NavSystem>();
    const auto flags = static_cast<uint16_t>(areaMask & 0xffff);
    return system && flags != 0 && system->FindPath(sourcePosition, targetPosition, flags, corners);
}

}  // namespace lt
