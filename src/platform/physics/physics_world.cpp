// The world's structure (which Bullet objects exist for which components) and its step.

#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/bullet_pool.h"
#include "platform/physics/world_impl.h"

namespace lt {

using detail::BodySlot;
using detail::ColliderSlot;
using detail::FromBt;
using detail::JointSlot;
using detail::ToBt;

namespace detail {

// The smaller index goes in the upper half, so both argument orders give one key: 7 and 3, or 3
// and 7, become (3 << 32) | 7. ForgetPairsOf relies on this layout.
uint64_t PairKey(const Collider& a, const Collider& b) {
    uint64_t x = a.Id().index, y = b.Id().index;
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

// A standalone object has one collider, so the child index does not matter there. For a body the
// index is a position in its collider list, which matches the compound's children because
// RebuildBody adds them in list order.
ColliderSlot* ResolveCollider(const btCollisionObject* object, int childIndex) {
    const auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
    if (!owner) return nullptr;
    if (owner->standalone) return owner->standalone;
    const auto& list = owner->body->colliders;
    if (list.empty()) return nullptr;
    // A mesh child reports its triangle instead of its child index; such a body has its mesh
    // alone in practice, so the first collider stands in.
    return childIndex >= 0 && static_cast<size_t>(childIndex) < list.size() ? list[childIndex] : list.front();
}

btTransform WorldPose(const Transform& transform) { return ToBt(transform.position(), transform.rotation()); }

// The matrix itself is dropped; it is asked for so that the version is read after the world matrix
// has been worked out. Callers keep the number and compare it with worldVersion() to notice later
// movement.
uint64_t SeenVersion(const Transform& transform) {
    transform.localToWorldMatrix();
    return transform.worldVersion();
}

namespace {

// Surfaces combine by averaging, per collider, as the host does by default.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                      const btCollisionObjectWrapper* wrap1, int, int index1) {
    // An unresolved collider or a null material falls back to a default PhysicMaterial, friction
    // 0.6 and bounciness 0.
    auto surface = [](const btCollisionObjectWrapper* wrap, int index) {
        ColliderSlot* slot = ResolveCollider(wrap->getCollisionObject(), index);
        return slot && slot->collider->material() ? *slot->collider->material() : PhysicMaterial{};
    };
    const PhysicMaterial m0 = surface(wrap0, index0), m1 = surface(wrap1, index1);
    // Friction 0 against the default 0.6 gives 0.3.
    point.m_combinedFriction = 0.5f * (m0.friction + m1.friction);
    point.m_combinedRestitution = 0.5f * (m0.bounciness + m1.bounciness);
    return true;
}

// Keeps ignored pairs of bodies out of the broadphase, so they never touch.
struct IgnoreFilter final : btOverlapFilterCallback {
    explicit IgnoreFilter(const PhysicsWorld::Impl& impl) : impl(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // A filter callback replaces Bullet's own group and mask test, so that test is repeated
        // here, both ways.
        const bool collides = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                              (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        // With nothing ignored, the usual case, the pair lookup is skipped.
        if (!collides || impl.ignored.empty()) return collides;
        return !impl.BodiesIgnored(static_cast<btCollisionObject*>(p0->m_clientObject),
                                   static_cast<btCollisionObject*>(p1->m_clientObject));
    }
    const PhysicsWorld::Impl& impl;
};

// Removes in constant time by swapping with the last slot: erasing index 1 of 4 moves slot 3 to
// index 1 and corrects its index. The slot is destroyed here, so callers clear every pointer to it
// beforehand. List order is not kept.
template <class Slot>
void EraseSlot(std::vector<std::unique_ptr<Slot>>& list, Slot& slot) {
    const size_t i = slot.index;
    std::swap(list[i], list.back());
    list[i]->index = i;
    list.pop_back();
}

// Lossy scale carries rounding noise from rotations; only real changes rebuild shapes.
bool ScaleChanged(Vector3 now, Vector3 built) {
    // The tolerance grows with the scale but never falls below 1e-4: a built scale of magnitude 10
    // allows a difference of 0.001 per axis.
    const Vector3 d = now - built;
    return std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}) > 1e-4f * std::max(1.0f, Magnitude(built));
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

}  // namespace
}  // namespace detail

// ---- Impl: setup ----

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : owner(owner) {
    (void)detail::BulletUsesPool();
    // Bullet's world keeps plain pointers to the dispatcher, broadphase, solver and configuration,
    // so they are made before it and must outlive it.
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    // Reads the owner's field during the owner's construction, so _gravity has to be initialised
    // before _impl.
    world->setGravity(ToBt(owner._gravity));
    ignoreFilter = std::make_unique<detail::IgnoreFilter>(*this);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(ignoreFilter.get());
    // This hook is a global in Bullet, not part of a world. The function needs no world, since it
    // finds the materials through the objects' user pointers.
    gContactAddedCallback = detail::CombineMaterials;
}

PhysicsWorld::Impl::~Impl() {
    gContactAddedCallback = nullptr;
    // Constraints refer to bodies, so they go before any body leaves the world.
    for (auto& joint : joints) RemoveConstraint(*joint);
    for (auto& slot : colliders) {
        if (slot->object) world->removeCollisionObject(slot->object.get());
        // Components may outlive the world; a null slot makes them count as unregistered.
        slot->collider->_slot = nullptr;
    }
    for (auto& body : bodies) {
        if (body->inWorld) world->removeRigidBody(body->body.get());
        body->rigidbody->_slot = nullptr;
    }
    for (auto& joint : joints) joint->joint->_slot = nullptr;
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _impl->world->setGravity(ToBt(gravity));
    // Bodies ignore the world's gravity and carry their own, set in RebuildBody, so each has to be
    // rebuilt. The rebuild also wakes sleeping bodies, which then feel the new value.
    for (auto& body : _impl->bodies) BodySettingsChanged(*body->rigidbody);
}

// ---- Registration ----

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._slot) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    // The slot sits behind a unique_ptr, so its address holds while the list grows or is
    // reordered, and Bullet's user pointer can refer into it.
    slot->owner.standalone = slot.get();
    slot->index = _impl->colliders.size();
    collider._slot = slot.get();
    _impl->colliders.push_back(std::move(slot));
    _impl->MarkDirty();
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderSlot* slot = collider._slot;
    if (!slot) return;
    // Detaching comes first because it still needs the slot, its collider and the world; erasing
    // then frees the slot.
    _impl->Detach(*slot);
    _impl->ForgetPairsOf(collider);
    collider._slot = nullptr;
    detail::EraseSlot(_impl->colliders, *slot);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!collider._slot) return;
    collider._slot->dirty = true;
    _impl->MarkDirty();
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody._slot) return;
    auto slot = std::make_unique<BodySlot>();
    slot->rigidbody = &rigidbody;
    slot->owner.body = slot.get();
    slot->index = _impl->bodies.size();
    slot->motion = std::make_unique<btDefaultMotionState>();
    // An empty shape serves until RebuildBody makes the real one. The btRigidBody itself is made
    // once and kept through rebuilds, so its address stays the same while the slot lives.
    slot->shape = std::make_unique<btEmptyShape>();
    slot->body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(rigidbody._mass, slot->motion.get(), slot->shape.get()));
    slot->body->setUserPointer(&slot->owner);
    // FindAttachedBody accepts only a Rigidbody with a slot, so this must be set before the
    // colliders below look for their body again.
    rigidbody._slot = slot.get();
    _impl->bodies.push_back(std::move(slot));
    // Colliders below may belong to this body now instead of a parent body or the static world.
    std::vector<Collider*> below;
    rigidbody.GetComponentsInChildren(below);
    for (Collider* c : below)
        if (c->_slot) c->_slot->dirty = true;
    _impl->MarkDirty();
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodySlot* slot = rigidbody._slot;
    if (!slot) return;
    // A constraint points at the btRigidBody about to be freed. Only the constraint goes; the
    // joint's slot stays registered.
    for (auto& joint : _impl->joints)
        if (joint->a == slot || joint->b == slot) _impl->RemoveConstraint(*joint);
    // Cleared first so that the later Detach of these colliders does not reach into the freed body
    // slot.
    for (ColliderSlot* c : slot->colliders) c->body = nullptr;
    // Its colliders (triggers too) are placed afresh; like a collider leaving, the body leaving
    // ends their contacts without exit events.
    for (auto& c : _impl->colliders)
        if (c->attached == &rigidbody) {
            c->attached = nullptr;
            c->dirty = true;
            _impl->ForgetPairsOf(*c->collider);
        }
    if (slot->inWorld) _impl->world->removeRigidBody(slot->body.get());
    rigidbody._slot = nullptr;
    detail::EraseSlot(_impl->bodies, *slot);
    _impl->MarkDirty();
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rigidbody) {
    if (!rigidbody._slot) return;
    // No setting is applied by itself: mass, drag, constraints and flags all reach Bullet through
    // a full RebuildBody at the next flush.
    rigidbody._slot->dirty = true;
    // Triggers of a body that stops detecting collisions stop reporting too.
    for (auto& c : _impl->colliders)
        if (c->attached == &rigidbody && c->object) c->dirty = true;
    _impl->MarkDirty();
}

// Nothing is marked dirty, because Flush calls SyncJoints whether or not other changes are
// pending.
void PhysicsWorld::AddJoint(CharacterJoint& joint) {
    if (joint._slot) return;
    auto slot = std::make_unique<JointSlot>();
    slot->joint = &joint;
    slot->index = _impl->joints.size();
    joint._slot = slot.get();
    _impl->joints.push_back(std::move(slot));
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
    JointSlot* slot = joint._slot;
    if (!slot) return;
    _impl->RemoveConstraint(*slot);
    joint._slot = nullptr;
    detail::EraseSlot(_impl->joints, *slot);
}

void PhysicsWorld::JointChanged(CharacterJoint& joint) {
    if (!joint._slot) return;
    _impl->RemoveConstraint(*joint._slot);
    // RemoveBody drops the constraint but leaves framesKnown alone; here the settings themselves
    // changed, so frames worked out from the old ones must not count as known.
    joint._slot->framesKnown = false;
}

// ---- Impl: structure ----

Rigidbody* PhysicsWorld::Impl::FindAttachedBody(const Collider& collider) const {
    // The search starts on the collider's own object and stops at the first registered Rigidbody.
    // One without a slot is passed over, and the search goes on to the parents.
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->_slot) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::ForgetPairsOf(const Collider& collider) {
    // Either half of a key may hold the collider: for the key of 3 and 7, removing 7 matches the
    // lower half. Ignore settings go along with contact records, so a collider that comes back
    // starts with neither.
    const uint64_t index = collider.Id().index;
    auto involves = [&](uint64_t key) { return (key >> 32) == index || (key & 0xffffffffu) == index; };
    std::erase_if(pairs, [&](const detail::PairState& pair) { return involves(pair.key); });
    std::erase_if(ignored, involves);
}

void PhysicsWorld::Impl::ForgetPair(uint64_t key) {
    std::erase_if(pairs, [&](const detail::PairState& pair) { return pair.key == key; });
}

void PhysicsWorld::Impl::Detach(ColliderSlot& slot) {
    if (slot.body) {
        auto& list = slot.body->colliders;
        list.erase(std::find(list.begin(), list.end(), &slot));
        // RemoveCollider calls this outside a flush, so the rebuild of the body that lost a child
        // has to be requested here.
        slot.body->dirty = true;
        anyDirty = true;
        slot.body = nullptr;
    }
    if (slot.object) {
        // The object leaves the world before it is freed, and the holder goes before the shape it
        // points to.
        world->removeCollisionObject(slot.object.get());
        if (slot.collider->isTrigger()) --triggerCount;
        slot.object.reset();
        slot.holder.reset();
    }
    // A body's compound may still point at this shape until RebuildBody replaces it, so a flush
    // has to come before the next Bullet test.
    slot.shape.reset();
    slot.mesh.reset();
    slot.childIndex = -1;
}

void PhysicsWorld::Impl::Attach(ColliderSlot& slot) {
    slot.dirty = false;
    slot.attached = FindAttachedBody(*slot.collider);
    // Triggers get their own object even under a Rigidbody, because flags and groups apply to a
    // whole body and would turn its solid shapes into triggers too.
    if (slot.attached && !slot.collider->isTrigger()) {
        slot.body = slot.attached->_slot;
        slot.body->colliders.push_back(&slot);
        // The shape is left to RebuildBody, which runs after all attaching, so a body gaining
        // three colliders is rebuilt once.
        slot.body->dirty = true;
        return;
    }
    BuildStandalone(slot);
}

void PhysicsWorld::Impl::BuildStandalone(ColliderSlot& slot) {
    Collider& collider = *slot.collider;
    const Transform& t = collider.transform();
    const detail::ShapeDescription description = collider.Describe();
    slot.builtScale = t.lossyScale();
    slot.shape = detail::BuildShape(collider, description, slot.builtScale, false, slot.mesh);
    // The shape is centred on its own origin; the one-child compound supplies the offset, so the
    // object's transform can simply be the collider's pose.
    slot.holder = std::make_unique<btCompoundShape>(false, 1);
    slot.holder->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(detail::ScaledCenter(description, slot.builtScale))),
                               slot.shape.get());
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionShape(slot.holder.get());
    slot.object->setUserPointer(&slot.owner);
    slot.object->setWorldTransform(detail::WorldPose(t));
    slot.seenVersion = detail::SeenVersion(t);
    // Static geometry pairs only with dynamic bodies and queries, so static and kinematic objects
    // cost no pairs among themselves.
    int group = detail::kGroupStatic, mask = detail::kGroupDynamic | detail::kGroupQuery;
    if (collider.isTrigger()) {
        slot.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
        group = detail::kGroupTrigger;
        // With only queries in its mask, a trigger forms no broadphase pair with a body.
        mask = detail::kGroupQuery;
        // Group and mask 0 fail every filter test, so queries miss the trigger as well. It is
        // still counted, since Detach will subtract it.
        if (slot.attached && !slot.attached->detectCollisions()) group = mask = 0;
        ++triggerCount;
    } else {
        // The custom material flag is what makes Bullet call CombineMaterials for this object's
        // contacts.
        slot.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    world->addCollisionObject(slot.object.get(), group, mask);
}

void PhysicsWorld::Impl::RebuildBody(BodySlot& slot) {
    Rigidbody& rb = *slot.rigidbody;
    btRigidBody& body = *slot.body;
    // Bullet sorts a body by its flags and filter groups when it is added, so it is taken out,
    // changed and added again.
    if (slot.inWorld) world->removeRigidBody(&body);
    const Transform& t = rb.transform();
    const btTransform pose = detail::WorldPose(t);
    const btTransform inverse = pose.inverse();
    const bool kinematic = rb.isKinematic();

    // Children are placed around the centre of mass, taken as the middle of the shapes.
    std::vector<btTransform> placements;
    btVector3 middle(0, 0, 0);
    for (ColliderSlot* c : slot.colliders) {
        const Transform& ct = c->collider->transform();
        const detail::ShapeDescription description = c->collider->Describe();
        c->builtScale = ct.lossyScale();
        // Kept so that SyncColliders can tell a child shifted on the body from the whole body
        // moving.
        c->builtRelative = inverse * detail::WorldPose(ct);
        // A moving body needs a convex shape, which is what the fourth argument asks for; a
        // kinematic one may keep its triangles.
        c->shape = detail::BuildShape(*c->collider, description, c->builtScale, !kinematic, c->mesh);
        btTransform placed = c->builtRelative * btTransform(btQuaternion::getIdentity(), ToBt(detail::ScaledCenter(description, c->builtScale)));
        placements.push_back(placed);
        middle += placed.getOrigin();
        c->seenVersion = detail::SeenVersion(ct);
    }
    // A plain mean of the shape centres, not weighted by volume: centres at x 0 and 2 give 1, and
    // the children then sit at -1 and +1.
    if (!slot.colliders.empty()) middle /= static_cast<btScalar>(slot.colliders.size());
    slot.centerOfMass = FromBt(middle);

    std::unique_ptr<btCollisionShape> shape;
    btVector3 inertia(0, 0, 0);
    if (slot.colliders.empty()) {
        shape = std::make_unique<btEmptyShape>();
        // A solid ball has 2/5 m r², which for r = 0.5 is 0.1 m, so mass 10 gives 1 per axis.
        // Bullet reads zero inertia as a body that cannot be turned.
        inertia = btVector3(1, 1, 1) * (0.1f * rb.mass());  // a ball of half a unit
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(slot.colliders.size()));
        for (size_t i = 0; i < slot.colliders.size(); ++i) {
            btTransform child = placements[i];
            child.setOrigin(child.getOrigin() - middle);
            compound->addChildShape(child, slot.colliders[i]->shape.get());
            // The child index equals the list position, the match ResolveCollider depends on.
            slot.colliders[i]->childIndex = static_cast<int>(i);
        }
        if (!kinematic) compound->calculateLocalInertia(rb.mass(), inertia);
        shape = std::move(compound);
    }
    // The body is given the new shape before the assignment below frees the old one.
    body.setCollisionShape(shape.get());
    slot.shape = std::move(shape);

    // Bullet's body origin is the centre of mass, so its pose is the object's pose shifted by
    // middle; WriteBack takes the shift off again.
    const btTransform bodyPose = pose * btTransform(btQuaternion::getIdentity(), middle);
    body.setWorldTransform(bodyPose);
    // All three poses are set alike, so Bullet does not read the rebuild as a movement and derive
    // a velocity from it.
    body.setInterpolationWorldTransform(bodyPose);
    slot.motion->setWorldTransform(bodyPose);
    body.setMassProps(kinematic ? 0.0f : rb.mass(), inertia);
    body.updateInertiaTensor();
    // setMassProps marks a body of mass 0 as static, so the flags are worked out after it; a
    // kinematic body must not be both.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Without this flag addRigidBody would overwrite the gravity set below, and useGravity would
    // have no effect.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() && !kinematic ? ToBt(owner._gravity) : btVector3(0, 0, 0));
    body.setDamping(rb.drag(), rb.angularDrag());
    const uint8_t frozen = rb.constraints();
    // A factor of 0 removes an axis from impulses and forces; the axes are the world's.
    body.setLinearFactor(btVector3(frozen & kFreezePositionX ? 0 : 1, frozen & kFreezePositionY ? 0 : 1, frozen & kFreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(frozen & kFreezeRotationX ? 0 : 1, frozen & kFreezeRotationY ? 0 : 1, frozen & kFreezeRotationZ ? 0 : 1));
    if (kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        // A sleeping kinematic body would not carry along what rests on it, so it is kept awake.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // For a body already in the world ApplyPending has just saved these from Bullet; for a new
        // one they are its starting velocity.
        body.setLinearVelocity(ToBt(rb._velocity));
        body.setAngularVelocity(ToBt(rb._angularVelocity));
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.clearForces();

    int group = kinematic ? detail::kGroupKinematic : detail::kGroupDynamic;
    int mask = kinematic ? detail::kGroupDynamic | detail::kGroupQuery : detail::kAllGroups & ~detail::kGroupTrigger;
    // The body is still simulated, but it passes through everything and queries miss it.
    if (!rb.detectCollisions()) group = mask = 0;
    world->addRigidBody(&body, group, mask);
    slot.inWorld = true;
    slot.dirty = false;
    // Lets whoever kept the earlier number see that the body has been rebuilt since.
    ++slot.generation;
    slot.seenVersion = detail::SeenVersion(t);
}

void PhysicsWorld::Impl::ApplyPending() {
    if (!anyDirty) return;
    anyDirty = false;
    // A body's own velocity survives its rebuild.
    for (auto& body : bodies)
        if (body->dirty && body->inWorld && !body->rigidbody->isKinematic()) {
            // Bodies not yet in the world are passed over: their fields hold the starting
            // velocity, which Bullet's zero would wipe out.
            body->rigidbody->_velocity = FromBt(body->body->getLinearVelocity());
            body->rigidbody->_angularVelocity = FromBt(body->body->getAngularVelocity());
        }
    // Three passes: every changed collider leaves its old body before any joins a new one, and
    // bodies come last because both passes mark them dirty.
    for (auto& slot : colliders)
        if (slot->dirty) Detach(*slot);
    for (auto& slot : colliders)
        if (slot->dirty) Attach(*slot);
    for (auto& body : bodies)
        if (body->dirty) RebuildBody(*body);
}

void PhysicsWorld::Impl::Flush() {
    // Moved colliders may mark themselves or their body dirty, so they are looked at before
    // pending changes are applied. Joints come last, since they need both bodies in the world.
    SyncColliders();
    ApplyPending();
    SyncJoints();
}

// ---- Impl: stepping ----

void PhysicsWorld::Impl::SyncColliders() {
    for (auto& owned : colliders) {
        ColliderSlot& slot = *owned;
        if (slot.dirty) continue;
        const Transform& t = slot.collider->transform();
        if (t.worldVersion() == slot.seenVersion) continue;
        slot.seenVersion = detail::SeenVersion(t);
        // A new owner or a new scale cannot be handled by moving the object, so the collider is
        // detached and attached afresh.
        if (FindAttachedBody(*slot.collider) != slot.attached || detail::ScaleChanged(t.lossyScale(), slot.builtScale)) {
            slot.dirty = true;
            anyDirty = true;
            continue;
        }
        if (slot.object) {
            slot.object->setWorldTransform(detail::WorldPose(t));
            // The box is refreshed at once, so a query made between steps finds the collider at
            // its new place.
            world->updateSingleAabb(slot.object.get());
        } else if (slot.body) {
            // When the whole body moves, this relative pose stays the same and nothing is rebuilt.
            // It is compared with the pose at build time, so small shifts add up until they count.
            const btTransform relative = detail::WorldPose(slot.body->rigidbody->transform()).inverse() * detail::WorldPose(t);
            // The squared length 1e-10 is a shift of 1e-5 units; smaller differences are taken as
            // rounding.
            const bool moved = (relative.getOrigin() - slot.builtRelative.getOrigin()).length2() > 1e-10f ||
                               relative.getRotation().angleShortestPath(slot.builtRelative.getRotation()) > 1e-5f;
            if (moved) {
                slot.body->dirty = true;
                anyDirty = true;
            }
        }
    }
}

void PhysicsWorld::Impl::SyncBodies() {
    for (auto& owned : bodies) {
        BodySlot& slot = *owned;
        Rigidbody& rb = *slot.rigidbody;
        Transform& t = rb.transform();
        // Targets become ordinary transform changes, so they take the same path below as a
        // transform set directly.
        if (rb._hasMoveTarget) t.SetPosition(rb._movePosition);
        if (rb._hasRotationTarget) t.SetRotation(rb._moveRotation);
        rb._hasMoveTarget = rb._hasRotationTarget = false;
        btRigidBody& body = *slot.body;
        if (t.worldVersion() != slot.seenVersion) {
            slot.seenVersion = detail::SeenVersion(t);
            const btTransform pose = detail::WorldPose(t) * btTransform(btQuaternion::getIdentity(), ToBt(slot.centerOfMass));
            slot.motion->setWorldTransform(pose);  // a kinematic body sweeps there during the step
            if (!rb.isKinematic()) {
                // A dynamic body is placed at once rather than swept, and keeps its velocity. It
                // is woken, or a sleeping body would stay asleep in mid-air.
                body.setWorldTransform(pose);
                body.setInterpolationWorldTransform(pose);
                body.activate();
            }
        }
        slot.velocityBeforeStep = vec3::zero;
        if (rb.isKinematic()) continue;
        const Vector3 dv = rb._pendingLinear;
        // An angular impulse becomes a change of velocity through the inverse inertia in the
        // body's present orientation; the other angular term is a velocity change already.
        const btVector3 dw = ToBt(rb._pendingAngular) + body.getInvInertiaTensorWorld() * ToBt(rb._pendingAngularImpulse);
        rb._pendingLinear = rb._pendingAngular = rb._pendingAngularImpulse = vec3::zero;
        // Only a real change wakes the body; otherwise no body could ever fall asleep.
        if (dv != vec3::zero || !dw.fuzzyZero()) {
            // The factors are 0 on frozen axes, so a push cannot move the body along them.
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv) * body.getLinearFactor());
            body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
            body.activate();
        }
        // Taken after pending pushes and before contacts are solved, so it is the speed the body
        // brings into the step.
        slot.velocityBeforeStep = FromBt(body.getLinearVelocity());
    }
}

void PhysicsWorld::Impl::WriteBack() {
    writeOrder.clear();
    for (auto& body : bodies)
        if (body->inWorld && !body->rigidbody->isKinematic() && body->body->isActive())
            writeOrder.emplace_back(detail::Depth(body->rigidbody->transform()), body.get());
    // Parents first, so a child's placement is not moved again by its parent's; then in list order.
    std::sort(writeOrder.begin(), writeOrder.end(), [](const auto& a, const auto& b) {
        // std::sort does not keep equal elements in order; the index settles ties so that the
        // order is repeatable.
        return a.first != b.first ? a.first < b.first : a.second->index < b.second->index;
    });
    for (auto& [depth, slot] : writeOrder) {
        // Undoes the centre of mass shift: with a centre at x = 1 and an unrotated body at x = 5,
        // the object goes to x = 4.
        const btTransform pose = slot->body->getWorldTransform() *
                                 btTransform(btQuaternion::getIdentity(), ToBt(-slot->centerOfMass));
        Transform& t = slot->rigidbody->transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Recorded so that SyncBodies does not take the step's own result for a move from outside
        // and place the body again.
        slot->seenVersion = detail::SeenVersion(t);
        // Only solid colliders are in this list. Triggers keep their old version, which is how
        // SyncColliders finds and moves them after the step.
        for (ColliderSlot* c : slot->colliders) c->seenVersion = detail::SeenVersion(c->collider->transform());
    }
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    Impl& impl = *_impl;
    impl.Flush();
    impl.SyncBodies();
    // With 0 substeps Bullet advances once by exactly this time, without splitting or
    // interpolating it.
    impl.world->stepSimulation(fixedDeltaTime, 0);
    impl.WriteBack();
    impl.SyncColliders();  // triggers carried by bodies that just moved
    // Bodies have moved since Bullet last computed their boxes, and trigger overlaps need the
    // boxes of the new poses; without triggers the work is skipped.
    if (impl.triggerCount > 0) impl.world->updateAabbs();
    // Events follow WriteBack, so a callback reads transforms that already hold this step's
    // result.
    impl.GatherEvents();
    impl.DeliverEvents();
}

}  // namespace lt
