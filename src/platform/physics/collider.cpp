/*
 * Connects collider components to the PhysicsWorld and reads their world bounds back from Bullet.
 * Enabling registers the collider, disabling or destroying it removes it, and shape or material
 * changes are reported while it has a slot.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/world_impl.h"

namespace lt {
namespace {

PhysicsWorld* ExistingWorld() { return Engine::Exists() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr; }

}  // namespace

GameObject& Collision::gameObject() const { return collider->gameObject(); }

// Covers a collider destroyed while it still has a slot; ExistingWorld gives null once the engine
// has gone.
Collider::~Collider() {
    if (!_slot) return;
    if (PhysicsWorld* world = ExistingWorld()) world->RemoveCollider(*this);
}

void Collider::OnEnable() { Engine::Current().GetSystem<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = ExistingWorld(); world && _slot) world->RemoveCollider(*this);
}

void Collider::MarkShapeChanged() {
    if (!_slot) return;
    if (PhysicsWorld* world = ExistingWorld()) world->ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again does not mark the shape as changed.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeChanged();
}

void Collider::SetMaterial(PhysicMaterialRef material) {
    _material = std::move(material);
    MarkShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (PhysicsWorld* world = ExistingWorld()) return world->impl().FindAttachedBody(*this);
    return nullptr;
}

// Gives default bounds when the collider has no slot or no usable Bullet shape.
Bounds Collider::bounds() const {
    Bounds result;
    if (!_slot) return result;
    const detail::ColliderSlot& slot = *_slot;
    btVector3 lo, hi;
    if (slot.object) {
        // A collider with its own collision object is measured directly at that object's
        // transform.
        slot.object->getCollisionShape()->getAabb(slot.object->getWorldTransform(), lo, hi);
    } else if (slot.body && slot.body->inWorld && !slot.body->dirty && slot.childIndex >= 0) {
        const auto& compound = static_cast<const btCompoundShape&>(*slot.body->body->getCollisionShape());
        // A collider that is part of a body is a child of its compound shape, so its place is the
        // body's transform times the child's. childIndex is used only while the body is not dirty.
        slot.shape->getAabb(slot.body->body->getWorldTransform() * compound.getChildTransform(slot.childIndex), lo, hi);
    } else {
        return result;
    }
    result.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
    return result;
}

}  // namespace lt
