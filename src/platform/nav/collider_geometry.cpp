/*
 * Turns one enabled, non-trigger collider into world-space geometry by testing its shape type in
 * turn; a solid collider of some other type adds nothing but still returns true.
 */
#include "platform/nav/collider_geometry.h"

#include "platform/core/game_object.h"
#include "platform/nav/nav_geometry.h"
#include "platform/physics/collider_shapes.h"

namespace lt {

bool CollectColliderGeometry(const Component& component, NavGeometry& out) {
    const auto* collider = dynamic_cast<const Collider*>(&component);
    if (!collider || !collider->enabled() || collider->isTrigger()) return false;
    const Transform& t = collider->transform();
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        out.AddBox(t, box->center(), box->size());
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
        out.AddMesh(t, mesh->vertices(), mesh->indices());
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
        out.AddBox(t, sphere->center(), Vector3(sphere->radius() * 2.0f));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
        // Radius 0.5, height 2 and direction 1 give a 1 x 2 x 1 box; a height below the diameter
        // is raised to it, leaving a cube.
        Vector3 size(capsule->radius() * 2.0f);
        size[capsule->direction()] = std::max(capsule->height(), capsule->radius() * 2.0f);
        out.AddBox(t, capsule->center(), size);
    }
    return true;
}

}  // namespace lt
