/*
 * Switches an enemy between an animated body and a loose ragdoll. Awake collects the limb
 * colliders and rigid bodies once, and the two fall methods later work on those lists. Both begin
 * by releasing what keeps the body upright or by setting the puppet to Dead, then make the limbs
 * solid, and then, where a push is due, apply it to _rbCenterMass. The order matters, because a
 * body takes no force while it is kinematic.
 */
#include "scenario/combat/enemy_ragdoll.h"

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/physics_queries.h"
#include "scenario/combat/facing.h"

namespace lifetrail {

namespace {

// Throws an error naming the child instead of handing back null, so callers can use the result
// directly.
Transform& ParentOf(const Transform& child) {
    if (Transform* parent = child.parent()) return *parent;
    throw MissingObjectError("combat: '" + child.gameObject().Path() + "' has no parent");
}

}  // namespace

void EnemyRagdoll::Awake() {
    // The limbs are looked for under the puppet rig when one is set, otherwise under this object.
    // Inactive children are included, since they must be in the lists before the fall.
    const Component& rig = ragdollController ? static_cast<const Component&>(*ragdollController) : *this;
    std::vector<Collider*> colliders;
    rig.GetComponentsInChildren(colliders, true);
    _childColliders.assign(colliders.begin(), colliders.end());
    std::vector<Rigidbody*> bodies;
    rig.GetComponentsInChildren(bodies, true);
    _childRbs.assign(bodies.begin(), bodies.end());

    for (const Ref<Collider>& collider : _childColliders) collider->SetEnabled(false);
    // Must follow the loop: when the search starts at this object, its own collider can be among
    // those just switched off.
    if (Collider* own = GetComponent<Collider>()) own->SetEnabled(true);
    // This puppet is found through the parent, whether or not ragdollController is set.
    if (const Transform* parent = transform().parent())
        if (RagdollPuppet* puppet = parent->GetComponentInChildren<RagdollPuppet>(true))
            puppet->SetMode(RagdollPuppet::Mode::Kinematic);  // animation drives the body
    if (ragdollController) Log("has ragdoll " + gameObject().name());
}

void EnemyRagdoll::DisableRestrictiveComponents() {
    if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetDetectCollisions(false);
    if (NavMeshAgent* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (Animator* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

void EnemyRagdoll::DirectionalForce(Transform& fromTransform) {
    if (RagdollPuppet* puppet = ragdollController.Get()) puppet->SetMode(RagdollPuppet::Mode::Dead);
    DisableRestrictiveComponents();
    // The limbs become solid close to the hitter, so they need its collider to ignore it, or the
    // contact would disturb the throw.
    Collider& hitter = *Ref<Collider>(fromTransform.gameObject().GetComponent<Collider>());
    for (const Ref<Collider>& collider : _childColliders) {
        // A pair is ignored only while both colliders are in the world: enable first.
        collider->SetEnabled(true);
        Physics::IgnoreCollision(*collider, hitter);
    }
    for (const Ref<Rigidbody>& body : _childRbs) {
        body->SetIsKinematic(false);
        // Clearing the velocity makes the throw depend on the push alone, not on motion left from
        // the animation.
        body->SetVelocity(vec3::zero);
    }
    FireCallback();
    // The direction's height is dropped and replaced by the fixed upward amount. For an offset of
    // (3, 0, 4), u is (0.6, 0, 0.8); with amounts 100 and 50 the impulse is (60, 50, 80). A
    // difference in height shortens the horizontal part.
    const Vector3 u = Normalize(transform().position() - fromTransform.position());
    StartRoutine(PushAtEndOfFrame(Vector3(u.x * _directionalForceAmount, _directionalForceYAmount,
                                          u.z * _directionalForceAmount)));
}

void EnemyRagdoll::EnableAndForceRagdoll() {
    if (RagdollPuppet* puppet = ragdollController.Get()) {
        // The limbs were switched off on creation; a limp puppet without them falls through
        // the ground.
        SwitchLimbCollidersOn();
        puppet->SetMode(RagdollPuppet::Mode::Dead);
        // ParentOf throws for an object without a parent, so the puppet path expects one. By this
        // line the puppet is already limp.
        Log("ragdoll triggered " + ParentOf(transform()).gameObject().name());
        return;
    }
    DisableRestrictiveComponents();
    SwitchLimbCollidersOn();
    for (const Ref<Rigidbody>& body : _childRbs) body->SetIsKinematic(false);
    FireCallback();
    // The push goes against the facing direction: facing (0, 0, 1) with _forceAmountZ 200 and
    // _forceAmountY 100 gives (0, 100, -200). It is applied at once, not at the end of the frame.
    const Vector3 forward = transform().forward();
    _rbCenterMass->AddForce(Vector3(-forward.x * _forceAmountZ, _forceAmountY, -forward.z * _forceAmountZ),
                            ForceMode::Impulse);
}

void EnemyRagdoll::SwitchLimbCollidersOn() {
    for (const Ref<Collider>& collider : _childColliders) collider->SetEnabled(true);
}

Routine EnemyRagdoll::PushAtEndOfFrame(Vector3 impulse) {
    co_await EndOfFrame();
    _rbCenterMass->AddForce(impulse, ForceMode::Impulse);
}

void EnemyRagdoll::DirectionalForceFromObject(GameObject* from) { DirectionalForce(*Ref<Transform>(TransformOf(from))); }

LT_REGISTER_COMPONENT(EnemyRagdoll, ConditionOutput) {
    field("_forceAmountZ", &EnemyRagdoll::_forceAmountZ).range(0, 5000).doc("backward push of a plain fall");
    field("_forceAmountY", &EnemyRagdoll::_forceAmountY).range(0, 5000).doc("upward push of a plain fall");
    field("_rbCenterMass", &EnemyRagdoll::_rbCenterMass);
    field("_directionalForceAmount", &EnemyRagdoll::_directionalForceAmount).range(0, 5000)
        .doc("horizontal push away from a hitter");
    field("_directionalForceYAmount", &EnemyRagdoll::_directionalForceYAmount).range(0, 5000)
        .doc("upward push away from a hitter");
    field("ragdollController", &EnemyRagdoll::ragdollController).doc("optional: the puppet rig");
    // Designer callbacks use the name DirectionalForce but reach the form that takes a GameObject,
    // which passes that object's Transform on.
    method("DirectionalForce", &EnemyRagdoll::DirectionalForceFromObject);
    method("EnableAndForceRagdoll", &EnemyRagdoll::EnableAndForceRagdoll);
    method("DisableRestrictiveComponents", &EnemyRagdoll::DisableRestrictiveComponents);
}

}  // namespace lifetrail
