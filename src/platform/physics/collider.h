#pragma once
// Collider: the base of the collision shapes. A collider joins the physics world while it is
// enabled on an active object and leaves it when disabled or deactivated.
//
// A collider belongs to the nearest enabled Rigidbody on its own object or its parents; several
// colliders under one Rigidbody form one compound body. A collider with no Rigidbody above it is
// static. Shapes follow the transform's lossy scale; scaling or re-parenting rebuilds them.
// Changing a shape field rebuilds the shape at the next physics step.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physic_material.h"

namespace lt {

class Rigidbody;
class PhysicsWorld;
class Physics;

namespace detail {
struct ColliderSlot;

/// A collider's shape in its own space, before scaling.
struct ShapeDescription {
    enum class Kind { Box, Sphere, Capsule, Mesh } kind = Kind::Box;
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};  // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2.0f;    // capsule, end to end
    int direction = 1;      // capsule axis: 0 X, 1 Y, 2 Z
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* indices = nullptr;       // mesh, three per triangle
    bool convex = false;                             // mesh
};
}  // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports overlaps (OnTrigger*) and never pushes anything.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Null: the default surface (friction 0.6, bounciness 0).
    const PhysicMaterialRef& material() const { return _material; }
    void SetMaterial(PhysicMaterialRef material);

    /// The Rigidbody this collider moves with, or null when it is static.
    Rigidbody* attachedRigidbody() const;
    /// World-space box around the shape; empty while the collider is not in the world.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Shape fields changed: rebuild at the next physics step.
    void MarkShapeChanged();

    // Designer fields shared by every shape; protected so the shapes' registrations list them.
    bool _isTrigger = false;
    PhysicMaterialRef _material;

private:
    friend class PhysicsWorld;
    friend class Physics;
    virtual detail::ShapeDescription Describe() const = 0;

    detail::ColliderSlot* _slot = nullptr;  // owned by the world while registered
};

}  // namespace lt
