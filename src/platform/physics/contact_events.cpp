// Trigger and collision events: gathered from Bullet after the step, compared with the pairs of
// the last step, then delivered once Bullet is no longer being read.

#include <span>
#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_impl.h"

namespace lt {

using detail::ColliderSlot;
using detail::FromBt;
using detail::Phase;

namespace {

// Collects what a trigger overlaps right now; cached manifolds lag behind deep overlaps.
struct TriggerOverlaps final : btCollisionWorld::ContactResultCallback {
    TriggerOverlaps(const btCollisionObject* trigger, std::vector<ColliderSlot*>& found) : trigger(trigger), found(found) {
        m_collisionFilterGroup = detail::kGroupQuery;
        m_collisionFilterMask = detail::kAllGroups;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        const bool first = wrap0->getCollisionObject() == trigger;
        ColliderSlot* other = detail::ResolveCollider(first ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                                      first ? index1 : index0);
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
    const btCollisionObject* trigger;
    std::vector<ColliderSlot*>& found;
};

bool IsDynamic(const ColliderSlot& slot) { return slot.attached && !slot.attached->isKinematic(); }

void Deliver(Component& receiver, Phase phase, Collider& other) {
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    try {
        if (phase == Phase::Enter) receiver.OnTriggerEnter(other);
        else if (phase == Phase::Stay) receiver.OnTriggerStay(other);
        else receiver.OnTriggerExit(other);
    } catch (const std::exception& error) {
        Engine::ReportError(&receiver, kNames[static_cast<int>(phase)], error);
    }
}

void Deliver(Component& receiver, Phase phase, const Collision& collision) {
    static constexpr const char* kNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    try {
        if (phase == Phase::Enter) receiver.OnCollisionEnter(collision);
        else if (phase == Phase::Stay) receiver.OnCollisionStay(collision);
        else receiver.OnCollisionExit(collision);
    } catch (const std::exception& error) {
        Engine::ReportError(&receiver, kNames[static_cast<int>(phase)], error);
    }
}

/// The components an event about this collider reaches: its object's and its body's object's.
void CollectReceivers(const Collider& collider, const Rigidbody* attached, std::vector<Ref<Component>>& out) {
    out.clear();
    auto add = [&](const GameObject& object) {
        for (const auto& c : object.components())
            if (c.get() != &object.transform()) out.emplace_back(c.get());
    };
    add(collider.gameObject());
    if (attached && &attached->gameObject() != &collider.gameObject()) add(attached->gameObject());
}

Collision SeenFrom(Collider& self, Collider& other, Rigidbody* otherBody, const detail::PendingEvent& event, bool flip) {
    Collision collision;
    collision.collider = other;
    collision.thisCollider = self;
    collision.rigidbody = otherBody;
    collision.contacts = event.contacts;
    if (flip)
        for (ContactPoint& c : collision.contacts) c.normal = -c.normal;
    collision.impulse = flip ? -event.impulseOnA : event.impulseOnA;
    collision.relativeVelocity = flip ? -event.relativeVelocity : event.relativeVelocity;
    return collision;
}

}  // namespace

bool PhysicsWorld::Impl::IsIgnored(const Collider& a, const Collider& b) const {
    return !ignored.empty() && ignored.contains(detail::PairKey(a, b));
}

bool PhysicsWorld::Impl::BodiesIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
    auto collidersOf = [](const btCollisionObject* object) -> std::span<ColliderSlot* const> {
        const auto* owner = static_cast<const detail::ObjectOwner*>(object->getUserPointer());
        if (!owner) return {};
        if (owner->standalone) return {&owner->standalone, 1};
        return owner->body->colliders;
    };
    for (ColliderSlot* x : collidersOf(a))
        for (ColliderSlot* y : collidersOf(b))
            if (IsIgnored(*x->collider, *y->collider)) return true;
    return false;
}

void PhysicsWorld::Impl::GatherEvents() {
    touches.clear();
    auto touch = [&](ColliderSlot* x, ColliderSlot* y, bool trigger) -> detail::Touch* {
        if (!x || !y || x == y) return nullptr;
        if (!x->attached && !y->attached) return nullptr;
        if (x->attached == y->attached) return nullptr;  // parts of one body never meet
        if (IsIgnored(*x->collider, *y->collider)) return nullptr;
        const uint64_t key = detail::PairKey(*x->collider, *y->collider);
        auto [it, added] = touches.try_emplace(key);
        if (added) {
            const bool xFirst = x->collider->Id().index < y->collider->Id().index;
            it->second.a = xFirst ? x : y;
            it->second.b = xFirst ? y : x;
            it->second.trigger = trigger;
        }
        return &it->second;
    };

    std::vector<ColliderSlot*> found;
    for (auto& owned : colliders) {
        ColliderSlot& slot = *owned;
        if (!slot.object || !slot.collider->isTrigger() || slot.object->getBroadphaseHandle()->m_collisionFilterGroup == 0)
            continue;
        found.clear();
        TriggerOverlaps overlaps(slot.object.get(), found);
        world->contactTest(slot.object.get(), overlaps);
        for (ColliderSlot* other : found) touch(&slot, other, true);
    }

    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > detail::kContactOffset) continue;
            ColliderSlot* c0 = detail::ResolveCollider(manifold.getBody0(), point.m_index0);
            ColliderSlot* c1 = detail::ResolveCollider(manifold.getBody1(), point.m_index1);
            if (!c0 || !c1 || (!IsDynamic(*c0) && !IsDynamic(*c1))) continue;
            detail::Touch* t = touch(c0, c1, false);
            if (!t) continue;
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 towardsA = t->a == c0 ? FromBt(point.m_normalWorldOnB) : -FromBt(point.m_normalWorldOnB);
            const Vector3 at = FromBt(0.5f * (point.getPositionWorldOnA() + point.getPositionWorldOnB()));
            t->contacts.push_back({at, towardsA, point.getDistance()});
            t->impulseOnA += towardsA * point.getAppliedImpulse();
        }
    }

    events.clear();
    for (auto& [key, t] : touches) {
        auto it = pairs.find(key);
        const Phase phase = it == pairs.end() ? Phase::Enter : Phase::Stay;
        auto velocityOf = [](const ColliderSlot* c) {
            return c->attached && c->attached->_slot ? c->attached->_slot->velocityBeforeStep : vec3::zero;
        };
        events.push_back({phase, t.trigger, t.a->collider, t.b->collider, std::move(t.contacts), t.impulseOnA,
                          velocityOf(t.b) - velocityOf(t.a)});
        if (it == pairs.end()) pairs.emplace(key, detail::PairState{t.a->collider, t.b->collider, t.trigger});
    }
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (touches.contains(it->first)) {
            ++it;
            continue;
        }
        events.push_back({Phase::Exit, it->second.trigger, it->second.a, it->second.b, {}, vec3::zero, vec3::zero});
        it = pairs.erase(it);
    }
    // Triggers before collisions; within each, a stable order so runs repeat exactly.
    std::stable_sort(events.begin(), events.end(), [](const detail::PendingEvent& x, const detail::PendingEvent& y) {
        if (x.trigger != y.trigger) return x.trigger;
        if (x.a.Id().index != y.a.Id().index) return x.a.Id().index < y.a.Id().index;
        return x.b.Id().index < y.b.Id().index;
    });
}

void PhysicsWorld::Impl::DeliverEvents() {
    // Delivery works on its own batch, so the gathered list is never read while callbacks run.
    std::vector<detail::PendingEvent> batch;
    batch.swap(events);
    std::vector<Ref<Component>> receivers;
    for (const detail::PendingEvent& event : batch) {
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        auto stillThere = [&] { return event.a.Get() && event.b.Get() && event.a->_slot && event.b->_slot; };
        if (!a || !b || !stillThere()) continue;
        for (bool flip : {false, true}) {
            Collider& self = flip ? *b : *a;
            Collider& other = flip ? *a : *b;
            if (!stillThere()) break;
            CollectReceivers(self, self._slot->attached, receivers);
            for (const Ref<Component>& receiver : receivers) {
                // A callback may have taken either collider out of the world: the rest is dropped.
                if (!stillThere()) break;
                Component* component = receiver.Get();
                if (!component) continue;
                if (event.trigger) Deliver(*component, event.phase, other);
                else Deliver(*component, event.phase, SeenFrom(self, other, other._slot->attached, event, flip));
            }
        }
    }
    if (events.empty()) events.swap(batch);  // keep the capacity
}

}  // namespace lt
