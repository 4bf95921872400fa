#pragma once
// PhysicsWorld: the engine system that runs the simulation, one Bullet step per fixed step.
//
// Each fixed step, in order:
//   1. shapes and bodies changed since the last step are rebuilt (enable/disable, shape fields,
//      scale, re-parenting, kinematic flag);
//   2. kinematic bodies and static colliders take their transforms' placement (unchanged
//      transforms are skipped by their world version); forces and moves asked for are applied;
//   3. the simulation advances by the fixed step;
//   4. dynamic bodies write their placement back to their transforms, parents before children;
//   5. trigger and collision events are gathered, then delivered (triggers first).
//
// Which pairs report (one rule, as the host engine does):
//   - at least one side must have a Rigidbody;
//   - trigger events: a trigger collider overlapping any other collider, the Rigidbody on either
//     side dynamic or kinematic;
//   - collision events: two solid colliders touching, at least one of them on a dynamic body
//     (none for kinematic-kinematic, kinematic-static or static-static);
//   - bodies with detectCollisions off and pairs under Physics::IgnoreCollision report nothing.
// Events go to every component (disabled ones too) on the collider's object and, when the
// Rigidbody sits on another object, on that object as well. A collider that is disabled,
// deactivated or destroyed while touching leaves without an exit event, on both sides.
// Callbacks may disable, deactivate or destroy anything: events already gathered whose colliders
// have left the world meanwhile are dropped.

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace lt {

class Collider;
class Rigidbody;
class CharacterJoint;

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr int kOrder = 100;

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vector3 gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);

    void FixedStep(float fixedDeltaTime) override;

    /// The Bullet side, for the module's own files; the type is complete only inside the module.
    struct Impl;
    Impl& impl() { return *_impl; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterJoint;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    void JointChanged(CharacterJoint& joint);

    Vector3 _gravity{0, -9.81f, 0};
    std::unique_ptr<Impl> _impl;
};

}  // namespace lt
