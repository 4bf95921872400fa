/*
 * Answers ray, sphere-sweep and overlap queries against Bullet's world and switches collisions
 * between two colliders off and on. A spatial query first turns away degenerate input, then
 * flushes pending changes so that it tests current shapes, and runs one Bullet test with a
 * callback. The callback maps Bullet's object and child index back to a collider slot and drops
 * those the layer mask or trigger setting excludes. The ignore switch works on the world's set of
 * pair keys, which the broadphase filter consults when it forms pairs.
 */
#include "platform/physics/physics_queries.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_impl.h"

namespace lt {

using detail::ColliderSlot;
using detail::FromBt;
using detail::ToBt;

namespace {

// Flushing first means a collider enabled, resized or moved since the last step is found as it is
// now. A Rigidbody whose transform was merely moved stays where Bullet has it until SyncBodies
// runs in the next step.
PhysicsWorld::Impl& FreshWorld() {
    PhysicsWorld::Impl& impl = Engine::Current().GetSystem<PhysicsWorld>().impl();
    impl.Flush();
    return impl;
}

/// Whether a query with these settings may report the collider.
bool Selects(const ColliderSlot* slot, int layerMask, QueryTriggers triggers) {
    // ResolveCollider gives null for an object without an owner and for a body without colliders.
    if (!slot) return false;
    const Collider& c = *slot->collider;
    if (triggers == QueryTriggers::Ignore && c.isTrigger()) return false;
    // Layer 3 is bit 8, so a mask of 9 takes layers 0 and 3; kAllLayers is -1, which has every bit
    // set.
    return (layerMask & (1 << c.gameObject().layer())) != 0;
}

// The body comes from attached, not from the slot's body: a trigger under a Rigidbody has its own
// collision object but still reports that Rigidbody.
RaycastHit MakeHit(ColliderSlot& slot, Vector3 point, Vector3 normal, float distance) {
    RaycastHit hit;
    hit.collider = slot.collider;
    hit.rigidbody = slot.attached;
    hit.point = point;
    hit.normal = Normalize(normal);
    hit.distance = distance;
    return hit;
}

// Bullet names the hit object differently in its ray and sweep results; these overloads let
// Nearest serve both.
const btCollisionObject* HitObject(const btCollisionWorld::LocalRayResult& result) { return result.m_collisionObject; }
const btCollisionObject* HitObject(const btCollisionWorld::LocalConvexResult& result) {
    return result.m_hitCollisionObject;
}

// The closest hit of a ray (Closest: Bullet's ray callback) or a sweep (its convex callback)
// among the colliders the query selects.
template <class Closest, class Result>
struct Nearest final : Closest {
    Nearest(const btVector3& from, const btVector3& to, int layerMask, QueryTriggers triggers)
        : Closest(from, to), layerMask(layerMask), triggers(triggers) {
        // Bullet tests groups both ways, so an object is met only if its own mask contains
        // kGroupQuery. Bodies that do not detect collisions are added with group and mask 0 and
        // are therefore missed.
        this->m_collisionFilterGroup = detail::kGroupQuery;
        this->m_collisionFilterMask = detail::kAllGroups;
    }
    btScalar addSingleResult(Result& result, bool normalInWorldSpace) override {
        // For a compound, Bullet puts the child's index in m_triangleIndex, unless a mesh child
        // has already put its triangle there.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        ColliderSlot* slot = detail::ResolveCollider(HitObject(result), child);
        // Returning the fraction unchanged keeps the search open behind a rejected hit: with an
        // ignored trigger at 0.2 and a wall at 0.6, the wall is still found.
        if (!Selects(slot, layerMask, triggers)) return this->m_closestHitFraction;
        // Bullet reports only hits nearer than the closest so far, so the last slot stored here
        // belongs to the nearest one.
        hitSlot = slot;
        return Closest::addSingleResult(result, normalInWorldSpace);
    }
    int layerMask;
    QueryTriggers triggers;
    ColliderSlot* hitSlot = nullptr;
};
using NearestRay = Nearest<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>;
using NearestSweep = Nearest<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult>;

struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject* probe, int layerMask, QueryTriggers triggers)
        : probe(probe), layerMask(layerMask), triggers(triggers) {
        m_collisionFilterGroup = detail::kGroupQuery;
        m_collisionFilterMask = detail::kAllGroups;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points that are close but apart; only a distance of zero or less is
        // a touch.
        if (point.getDistance() > 0) return 0;
        // The probe can come as either side of the pair, so the other side and its index are
        // picked together.
        const bool first = wrap0->getCollisionObject() == probe;
        ColliderSlot* slot = detail::ResolveCollider(first ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                                     first ? index1 : index0);
        if (!Selects(slot, layerMask, triggers)) return 0;
        // One collider can yield several contact points, hence the search before adding.
        if (std::find(found.begin(), found.end(), slot->collider) == found.end()) found.push_back(slot->collider);
        return 0;
    }
    const btCollisionObject* probe;
    int layerMask;
    QueryTriggers triggers;
    std::vector<Collider*> found;
};

bool Ray(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    const Vector3 unit = Normalize(direction);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (unit == vec3::zero || !(maxDistance > 0)) return false;
    PhysicsWorld::Impl& impl = FreshWorld();
    // The cap keeps the end point finite when the caller passes infinity.
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * std::min(maxDistance, 1e6f));
    NearestRay ray(from, to, layerMask, triggers);
    impl.world->rayTest(from, to, ray);
    if (!ray.hasHit() || !ray.hitSlot) return false;
    // The fraction is of the capped length, so the same cap is applied again: 0.25 of a 200 unit
    // ray is a distance of 50.
    if (hit)
        *hit = MakeHit(*ray.hitSlot, FromBt(ray.m_hitPointWorld), FromBt(ray.m_hitNormalWorld),
                       ray.m_closestHitFraction * std::min(maxDistance, 1e6f));
    return true;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    return Ray(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers) {
    return Ray(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggers triggers) {
    const Vector3 unit = Normalize(direction);
    if (unit == vec3::zero || !(maxDistance > 0) || !(radius > 0)) return false;
    PhysicsWorld::Impl& impl = FreshWorld();
    const float length = std::min(maxDistance, 1e6f);
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    btSphereShape sphere(radius);
    NearestSweep sweep(from, to, layerMask, triggers);
    impl.world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), sweep);
    if (!sweep.hasHit() || !sweep.hitSlot) return false;
    // The distance is how far the sphere's centre travelled, while the point lies on the surface
    // it met: radius 1 against a wall 10 away gives distance 9.
    hit = MakeHit(*sweep.hitSlot, FromBt(sweep.m_hitPointWorld), FromBt(sweep.m_hitNormalWorld),
                  sweep.m_closestHitFraction * length);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    if (!(radius > 0)) return {};
    PhysicsWorld::Impl& impl = FreshWorld();
    btSphereShape sphere(radius);
    // The probe is never added to the world, so no step or other query can meet it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps overlaps(&probe, layerMask, triggers);
    impl.world->contactTest(&probe, overlaps);
    // A member is not moved out of a local object by itself; without the move the list would be
    // copied.
    return std::move(overlaps.found);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::Impl& impl = Engine::Current().GetSystem<PhysicsWorld>().impl();
    // Leaving the world erases a collider's ignore entries, so a setting is accepted only while
    // both are registered.
    if (!a._slot || !b._slot) {
        LogError("physics: IgnoreCollision: '" + a.gameObject().Path() + "' and '" + b.gameObject().Path() +
                 "' must both be enabled on active objects");
        return;
    }
    const uint64_t key = detail::PairKey(a, b);
    // Done for both directions: ignoring then ends the contact silently, and un-ignoring lets a
    // touching pair enter again.
    impl.ForgetPair(key);
    if (!ignore) {
        // erase returns 0 for a pair that was not ignored, which spares a needless rebuild.
        if (impl.ignored.erase(key)) {
            // The broadphase only pairs objects anew when one of them is re-added.
            a._slot->dirty = true;
            impl.MarkDirty();
        }
        return;
    }
    impl.ignored.insert(key);
    // The key is stored first, so objects re-added by this flush already pass through the filter
    // with the pair ignored.
    impl.Flush();
    auto objectOf = [](const ColliderSlot& slot) -> btCollisionObject* {
        // Static colliders and triggers have their own object; a solid collider under a Rigidbody
        // shares the body's.
        return slot.object ? slot.object.get() : slot.body ? static_cast<btCollisionObject*>(slot.body->body.get()) : nullptr;
    };
    btCollisionObject* x = objectOf(*a._slot);
    btCollisionObject* y = objectOf(*b._slot);
    // The filter is asked only when a pair forms, so a pair already overlapping has to be taken
    // out by hand.
    if (x && y && x->getBroadphaseHandle() && y->getBroadphaseHandle())
        impl.broadphase->getOverlappingPairCache()->removeOverlappingPair(x->getBroadphaseHandle(),
                                                                          y->getBroadphaseHandle(), impl.dispatcher.get());
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>();
    return world && world->impl().IsIgnored(a, b);
}

Vector3 Physics::gravity() { return Engine::Current().GetSystem<PhysicsWorld>().gravity(); }
void Physics::SetGravity(Vector3 gravity) { Engine::Current().GetSystem<PhysicsWorld>().SetGravity(gravity); }

}  // namespace lt
