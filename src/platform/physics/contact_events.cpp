// Trigger and collision events: gathered from Bullet after the step, compared with the pairs of
// the last step, then delivered once Bullet is no longer being read.

#include <algorithm>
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
    // The query group and full mask feed Bullet's own filter test, which runs before the stricter
    // rules in needsCollision.
    TriggerOverlaps(const ColliderSlot& trigger, std::vector<ColliderSlot*>& found)
        : trigger(trigger.object.get()), triggerBody(trigger.attached), found(found) {
        m_collisionFilterGroup = detail::kGroupQuery;
        m_collisionFilterMask = detail::kAllGroups;
    }
    // Only pairs that can report are tested: each test makes (and allocates) Bullet's pair
    // algorithms afresh, and most of what a trigger overlaps is static, like the trigger itself.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* owner = static_cast<const detail::ObjectOwner*>(object->getUserPointer());
        // Without an owner record the object cannot be traced to a collider or a body, so it is
        // left out.
        if (!owner) return false;
        const Rigidbody* body = owner->standalone ? owner->standalone->attached : owner->body->rigidbody;
        // A trigger on a body is tested against static objects and other bodies, but not against
        // parts of its own body. A static trigger has a null triggerBody and is tested only
        // against objects that have a body. These match the pairs that sight in GatherEvents
        // accepts.
        return body ? body != triggerBody : triggerBody != nullptr;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance is a gap between the surfaces, so only touching or penetrating
        // points count as an overlap.
        if (point.getDistance() > 0) return 0;
        // The trigger may come as either side of the result, and the child index must be taken
        // from the same side as the other object.
        const bool first = wrap0->getCollisionObject() == trigger;
        ColliderSlot* other = detail::ResolveCollider(first ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                                      first ? index1 : index0);
        // One overlap can yield several points; the collider is listed once.
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
    const btCollisionObject* trigger;
    const Rigidbody* triggerBody;
    std::vector<ColliderSlot*>& found;
};

// True only with a Rigidbody that is not kinematic; static and kinematic colliders both give
// false.
bool IsDynamic(const ColliderSlot& slot) { return slot.attached && !slot.attached->isKinematic(); }

void Deliver(Component& receiver, Phase phase, Collider& other) {
    // Indexed by the numeric value of Phase, so the names must stay in the order Enter, Stay,
    // Exit.
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    try {
        if (phase == Phase::Enter) receiver.OnTriggerEnter(other);
        else if (phase == Phase::Stay) receiver.OnTriggerStay(other);
        else receiver.OnTriggerExit(other);
    } catch (const std::exception& error) {
        // The exception is reported against the receiver instead of leaving Deliver, so one
        // failing callback does not itself unwind the delivery loop.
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
    // Receivers are copied out as references before any callback runs, because a callback may add
    // or remove components. The transform is left out.
    out.clear();
    auto add = [&](const GameObject& object) {
        for (const auto& c : object.components())
            if (c.get() != &object.transform()) out.emplace_back(c.get());
    };
    add(collider.gameObject());
    // The body's object is added only when it differs from the collider's own, otherwise its
    // components would get the event twice.
    if (attached && &attached->gameObject() != &collider.gameObject()) add(attached->gameObject());
}

/// Writes the event as the receiving side sees it into `out`, whose buffers are reused.
void SeeFrom(Collision& out, Collider& self, Collider& other, Rigidbody* otherBody, const detail::PendingEvent& event,
             std::span<const ContactPoint> contacts, bool flip) {
    out.collider = other;
    out.thisCollider = self;
    out.rigidbody = otherBody;
    // Copied for each receiver, since flipping the normals must not alter the shared contact list.
    out.contacts.assign(contacts.begin(), contacts.end());
    if (flip)
        for (ContactPoint& c : out.contacts) c.normal = -c.normal;
    // The event stores impulse and velocity as side a sees them; side b gets the same values
    // negated.
    out.impulse = flip ? -event.impulseOnA : event.impulseOnA;
    out.relativeVelocity = flip ? -event.relativeVelocity : event.relativeVelocity;
}

}  // namespace

bool PhysicsWorld::Impl::IsIgnored(const Collider& a, const Collider& b) const {
    // The empty test comes first, so no key is computed while nothing is ignored.
    return !ignored.empty() && ignored.contains(detail::PairKey(a, b));
}

// True as soon as one collider of a and one of b form an ignored pair, even if their other
// colliders do not. Two compound bodies of 2 and 3 colliders take up to 6 lookups; an object
// without an owner contributes no colliders and gives false.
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

// Builds the step's events in three stages: sightings are collected from triggers and from contact
// manifolds, grouped by pair key, and merged against the pairs of the last step to tell enter,
// stay and exit apart. The result waits in events and contactPoints until DeliverEvents.
void PhysicsWorld::Impl::GatherEvents() {
    sightings.clear();
    // Records one meeting of two colliders, or returns null for a pair that must not report. The
    // pointer is good only until the next call, because sightings may reallocate.
    auto sight = [&](ColliderSlot* x, ColliderSlot* y, bool trigger) -> detail::Sighting* {
        if (!x || !y || x == y) return nullptr;
        if (!x->attached && !y->attached) return nullptr;
        if (x->attached == y->attached) return nullptr;  // parts of one body never meet
        if (IsIgnored(*x->collider, *y->collider)) return nullptr;
        // Side a is the collider with the lower id index whichever way the pair was found, so both
        // sides keep their roles from step to step.
        const bool xFirst = x->collider->Id().index < y->collider->Id().index;
        detail::Sighting& s = sightings.emplace_back();
        s.key = detail::PairKey(*x->collider, *y->collider);
        s.order = static_cast<uint32_t>(sightings.size());
        s.a = xFirst ? x : y;
        s.b = xFirst ? y : x;
        s.trigger = trigger;
        return &s;
    };

    for (auto& owned : colliders) {
        ColliderSlot& slot = *owned;
        // The object is tested for null before its broadphase handle is read. Triggers whose
        // filter group is 0 are passed over.
        if (!slot.object || !slot.collider->isTrigger() || slot.object->getBroadphaseHandle()->m_collisionFilterGroup == 0)
            continue;
        overlapping.clear();
        TriggerOverlaps overlaps(slot, overlapping);
        world->contactTest(slot.object.get(), overlaps);
        for (ColliderSlot* other : overlapping) sight(&slot, other, true);
    }

    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Manifolds can hold points whose surfaces are still apart; those beyond the contact
            // offset are not treated as contact.
            if (point.getDistance() > detail::kContactOffset) continue;
            ColliderSlot* c0 = detail::ResolveCollider(manifold.getBody0(), point.m_index0);
            ColliderSlot* c1 = detail::ResolveCollider(manifold.getBody1(), point.m_index1);
            // Collisions need at least one dynamic side, so kinematic against static or kinematic
            // reports nothing here. Triggers, gathered above, have no such condition.
            if (!c0 || !c1 || (!IsDynamic(*c0) && !IsDynamic(*c1))) continue;
            detail::Sighting* s = sight(c0, c1, false);
            if (!s) continue;
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 towardsA = s->a == c0 ? FromBt(point.m_normalWorldOnB) : -FromBt(point.m_normalWorldOnB);
            // Halfway between the two surface points, so the position does not depend on which
            // side is which.
            const Vector3 at = FromBt(0.5f * (point.getPositionWorldOnA() + point.getPositionWorldOnB()));
            s->hasContact = true;
            s->contact = {at, towardsA, point.getDistance()};
            // The applied impulse is a magnitude along the normal, and towardsA points at side a,
            // so the product is the push that a received.
            s->impulseOnA = towardsA * point.getAppliedImpulse();
        }
    }

    // Grouped by pair, then compared with the last step's pairs (sorted the same way) in one pass.
    std::sort(sightings.begin(), sightings.end(), [](const detail::Sighting& x, const detail::Sighting& y) {
        // std::sort is not stable, so the order of sighting breaks ties and keeps a pair's
        // contacts in the order they were found.
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    // By now the step has already changed the velocities of bodies that collided, so the value
    // saved before it is used. A side without a registered body counts as at rest.
    auto velocityOf = [](const ColliderSlot* c) {
        return c->attached && c->attached->_slot ? c->attached->_slot->velocityBeforeStep : vec3::zero;
    };
    auto ended = [&](const detail::PairState& pair) { events.push_back({Phase::Exit, pair.trigger, pair.a, pair.b}); };
    events.clear();
    contactPoints.clear();
    pairsAfter.clear();
    size_t known = 0;
    for (size_t i = 0; i < sightings.size();) {
        const detail::Sighting& first = sightings[i];
        // Last step's pairs with smaller keys were not seen again, so they end. For example, with
        // old keys 3, 7 and sightings 3, 3, 9: 3 stays with both its contacts, 7 is passed on the
        // way to 9 and exits, and 9 enters.
        for (; known < pairs.size() && pairs[known].key < first.key; ++known) ended(pairs[known]);
        const bool stays = known < pairs.size() && pairs[known].key == first.key;
        const Phase phase = stays ? Phase::Stay : Phase::Enter;
        detail::PendingEvent event{phase, first.trigger, first.a->collider, first.b->collider};
        // Kept as an offset, not a pointer, because contactPoints may still grow and move.
        event.firstContact = contactPoints.size();
        for (; i < sightings.size() && sightings[i].key == first.key; ++i) {
            // Trigger sightings carry no contact, so their events end up with a count of 0.
            if (!sightings[i].hasContact) continue;
            contactPoints.push_back(sightings[i].contact);
            event.impulseOnA += sightings[i].impulseOnA;
        }
        event.contactCount = contactPoints.size() - event.firstContact;
        // Velocity of b minus that of a, which is the other side's relative to the receiver when a
        // receives.
        event.relativeVelocity = velocityOf(first.b) - velocityOf(first.a);
        events.push_back(event);
        pairsAfter.push_back(stays ? pairs[known++]
                                   : detail::PairState{first.key, first.a->collider, first.b->collider, first.trigger});
    }
    // Old pairs beyond the last sighting have ended too; when nothing was sighted, this ends all
    // of them.
    for (; known < pairs.size(); ++known) ended(pairs[known]);
    // Becomes the list the next step compares with; it is already in key order because the
    // sightings were.
    pairs.swap(pairsAfter);

    // Triggers before collisions; within each, by pair (no two events share one), so runs repeat exactly.
    std::sort(events.begin(), events.end(), [](const detail::PendingEvent& x, const detail::PendingEvent& y) {
        if (x.trigger != y.trigger) return x.trigger;
        if (x.a.Id().index != y.a.Id().index) return x.a.Id().index < y.a.Id().index;
        return x.b.Id().index < y.b.Id().index;
    });
}

void PhysicsWorld::Impl::DeliverEvents() {
    // Delivery works on its own batch, so the gathered list is never read while callbacks run.
    std::vector<detail::PendingEvent> batch;
    batch.swap(events);
    for (const detail::PendingEvent& event : batch) {
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        // Looks the references up again at each call, as callbacks can destroy a collider or take
        // it out of the world between two checks. Exit events need both sides present as well.
        auto stillThere = [&] { return event.a.Get() && event.b.Get() && event.a->_slot && event.b->_slot; };
        if (!a || !b || !stillThere()) continue;
        // Views contactPoints directly, so that list must not be refilled until delivery is over.
        const std::span<const ContactPoint> contacts(contactPoints.data() + event.firstContact, event.contactCount);
        // Side a's receivers are told first, then side b's with the roles swapped.
        for (bool flip : {false, true}) {
            Collider& self = flip ? *b : *a;
            Collider& other = flip ? *a : *b;
            // Checked before the slot is read below, since the first side's callbacks may have
            // removed it.
            if (!stillThere()) break;
            CollectReceivers(self, self._slot->attached, receivers);
            for (const Ref<Component>& receiver : receivers) {
                // A callback may have taken either collider out of the world: the rest is dropped.
                if (!stillThere()) break;
                // An earlier receiver may have destroyed this component; it is skipped and the
                // others still get the event.
                Component* component = receiver.Get();
                if (!component) continue;
                if (event.trigger) {
                    Deliver(*component, event.phase, other);
                    continue;
                }
                SeeFrom(delivered, self, other, other._slot->attached, event, contacts, flip);
                Deliver(*component, event.phase, delivered);
            }
        }
    }
    // The batch goes back with its old events still inside, and GatherEvents clears them before
    // filling the list, so each delivery must follow a gather of its own.
    if (events.empty()) events.swap(batch);  // keep the capacity
}

}  // namespace lt
