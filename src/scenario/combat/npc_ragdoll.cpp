/*
 * Keeps a character's limbs out of the physics until it falls, then hands the body over to them.
 * Awake collects the limb colliders and Start switches them off, so both must have run before a
 * fall. Each EnableRagdoll form first takes the own body out of play, then calls
 * MakeLimbsPhysical, and pushes _centerOfMassRb last.
 */
#include "scenario/combat/npc_ragdoll.h"

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "scenario/combat/facing.h"

namespace lifetrail {

void NpcRagdoll::Awake() {
    std::vector<Collider*> colliders;
    GetComponentsInChildren(colliders, true);
    // The own object's collider comes first; it is the one the character stands on.
    if (GetComponent<Collider>()) colliders.erase(colliders.begin());
    _childColliderList.assign(colliders.begin(), colliders.end());
}

void NpcRagdoll::Start() {
    for (const Ref<Collider>& collider : _childColliderList) {
        if (_physicMaterial) collider->SetMaterial(_physicMaterial);
        // Enabled limb colliders would touch the world and each other while the animation still
        // drives them.
        collider->SetEnabled(false);
    }
}

void NpcRagdoll::EnableRagdoll(Transform* forceDirectionTransform) {
    FireCallback();
    // A running animator would keep writing its poses over the falling limbs, and an active agent
    // would keep steering the transform.
    if (Animator* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    if (NavMeshAgent* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->SetIsKinematic(false);
        body->SetDetectCollisions(false);
    }
    if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    MakeLimbsPhysical();

    Rigidbody& center = *_centerOfMassRb;
    if (!forceDirectionTransform) {
        center.AddForce(BackwardPush(), ForceMode::VelocityChange);
        return;
    }
    // The direction is normalised in three dimensions before its height is dropped, so a source
    // above or below weakens the sideways push: an offset of (3, 4, 0) gives u.x = 0.6, which is
    // 96 of a _forceAmountZ of 160. The upward part stays _forceAmountY.
    const Vector3 u = Normalize(transform().position() - forceDirectionTransform->position());
    center.AddForce(Vector3(u.x * _forceAmountZ, _forceAmountY, u.z * _forceAmountZ), ForceMode::Impulse);
}

void NpcRagdoll::EnableRagdoll() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetDetectCollisions(false);
    if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    if (Animator* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    MakeLimbsPhysical();
    // As an impulse the push is divided by the body's mass: 700 upwards gives a body of mass 10 a
    // speed of 70 units/s.
    _centerOfMassRb->AddForce(BackwardPush(), ForceMode::Impulse);
}

// Has to come before the push, since a kinematic body ignores forces. A limb without a Rigidbody
// of its own only gets its collider switched on.
void NpcRagdoll::MakeLimbsPhysical() {
    for (const Ref<Collider>& collider : _childColliderList) {
        collider->SetEnabled(true);
        if (Rigidbody* body = collider->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
    }
}

Vector3 NpcRagdoll::BackwardPush() const {
    const Vector3 forward = transform().forward();
    // Facing along +z with the default amounts this is (0, 700, -160).
    return Vector3(-forward.x * _forceAmountZ, _forceAmountY, -forward.z * _forceAmountZ);
}

void NpcRagdoll::EnableRagdollFromObject(GameObject* forceDirection) { EnableRagdoll(TransformOf(forceDirection)); }

LT_REGISTER_COMPONENT(NpcRagdoll, ConditionOutput) {
    field("_centerOfMassRb", &NpcRagdoll::_centerOfMassRb);
    field("_forceAmountZ", &NpcRagdoll::_forceAmountZ).range(0, 5000).doc("backward push of the fall");
    field("_forceAmountY", &NpcRagdoll::_forceAmountY).range(0, 5000).doc("upward push of the fall");
    field("_physicMaterial", &NpcRagdoll::_physicMaterial).doc("optional, for every limb collider");
    method("EnableRagdoll", &NpcRagdoll::EnableRagdollFromObject);
}

}  // namespace lifetrail
