#include "platform/nav/nav_mesh_obstacle.h"

#include "platform/core/engine.h"
#include "platform/nav/nav_system.h"

namespace lt {

void NavMeshObstacle::OnEnable() { Engine::Current().GetSystem<NavSystem>().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
    if (NavSystem* system = Engine::Current().FindSystem<NavSystem>()) system->RemoveObstacle(*this);
}

}  // namespace lt
