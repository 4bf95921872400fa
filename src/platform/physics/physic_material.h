#pragma once
// PhysicMaterial: surface response shared by every collider that names it.

#include <memory>

namespace lt {

/// Friction and bounciness of a surface. Colliders hold it by shared pointer, so one asset
/// record serves every collider that names it; a change applies when the collider is rebuilt.
/// Two touching surfaces combine by averaging each value.
struct PhysicMaterial {
    float friction = 0.6f;   // 0 slides freely
    float bounciness = 0.0f; // 0 stops dead, 1 keeps all speed
};

using PhysicMaterialRef = std::shared_ptr<const PhysicMaterial>;

}  // namespace lt
