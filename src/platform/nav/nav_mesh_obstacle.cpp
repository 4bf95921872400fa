/*
 * Ties an obstacle's enabled state to the nav system's list, which does the carving, and registers
 * its fields by name for reflection.
 */
#include "platform/nav/nav_mesh_obstacle.h"

#include "platform/core/engine.h"
#include "platform/data/reflect.h"
#include "platform/nav/nav_system.h"

namespace lt {

void NavMeshObstacle::OnEnable() { Engine::Current().GetSystem<NavSystem>().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
    // A null system is passed over: with no system there is no list to leave and no hole to close
    // through it.
    if (NavSystem* system = Engine::Current().FindSystem<NavSystem>()) system->RemoveObstacle(*this);
}

using NavMeshObstacleShape = NavMeshObstacle::Shape;
LT_REGISTER_ENUM(NavMeshObstacleShape, {"Box", NavMeshObstacleShape::Box}, {"Capsule", NavMeshObstacleShape::Capsule});

LT_REGISTER_COMPONENT(NavMeshObstacle, Component) {
    field("shape", &NavMeshObstacle::shape);
    field("center", &NavMeshObstacle::center);
    field("size", &NavMeshObstacle::size);
    field("radius", &NavMeshObstacle::radius);
    field("height", &NavMeshObstacle::height);
    field("carving", &NavMeshObstacle::carving);
    field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold);
}

}  // namespace lt
