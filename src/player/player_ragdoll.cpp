/*
 * Keeps lists of the character's colliders and rigid bodies and switches them from walking to
 * limp. Awake gathers the lists, Start sets up the walking state and the two Enable methods end
 * it; nothing here switches back. Both go through DisableRestrictiveComponents, but at different
 * points: EnableRagdoll after the limbs are released, EnableAndForceRagdoll before.
 */
#include "player/player_ragdoll.h"

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player/body_requirement.h"
#include "player/player_movement.h"

namespace lifetrail {

void PlayerRagdoll::Awake() {
    std::vector<Collider*> colliders;
    GetComponentsInChildren(colliders, true);
    _childColliders.assign(colliders.begin(), colliders.end());
    std::vector<Rigidbody*> bodies;
    GetComponentsInChildren(bodies, true);
    _childRbs.assign(bodies.begin(), bodies.end());
    _joystick = FindFirstObjectByType<FloatingJoystick>();
}

void PlayerRagdoll::Start() {
    for (const Ref<Collider>& collider : _childColliders) {
        if (_physicMaterial) collider->SetMaterial(_physicMaterial);
        collider->SetEnabled(false);
    }
    // The loop has just switched this box off too, as the list includes the root's own colliders,
    // so it has to come back on afterwards.
    OwnBox().SetEnabled(true);
}

void PlayerRagdoll::DisableRestrictiveComponents() {
    _joystick->DisableJoystick();
    const Component& rig = newRagdollSystemInUse ? static_cast<const Component&>(*_ragdollController) : *this;
    OwnComponent<Animator>(rig, "animation controller").SetEnabled(false);
    BoxCollider& ownCollider = OwnBox();
    Rigidbody& ownBody = OwnComponent<Rigidbody>(*this, "rigid body");
    ownCollider.SetIsTrigger(true);
    ownBody.SetDetectCollisions(false);
    if (BoxCollider* extra = _boxCollider.Get()) extra->SetEnabled(false);
    ownCollider.SetEnabled(false);
    OwnComponent<PlayerMovement>(*this, "PlayerMovement").SetEnabled(false);
    OwnComponent<NavMeshAgent>(*this, "path-finding agent").SetEnabled(false);
}

void PlayerRagdoll::EnableRagdoll(bool useCallbacks) {
    OwnBox().SetEnabled(false);
    // On the older rig this loop also turns the own box back on; DisableRestrictiveComponents
    // turns it off again and so must come later.
    if (!newRagdollSystemInUse)
        for (const Ref<Collider>& collider : _childColliders) collider->SetEnabled(true);
    for (const Ref<Rigidbody>& body : _childRbs) {
        // Has to come before the velocity is set, since a kinematic body is not driven by
        // velocity. Zeroing it drops the limbs without leftover motion.
        body->SetIsKinematic(false);
        body->SetVelocity(vec3::zero);
    }
    // The puppet changes only at the end of the frame, so the callback below runs before it goes
    // dead and is pushed.
    if (newRagdollSystemInUse) StartRoutine(GoLimpAtEndOfFrame());
    DisableRestrictiveComponents();
    if (useCallbacks) FireCallback();
    Log("ragdoll event2  ");
}

void PlayerRagdoll::EnableAndForceRagdoll() {
    DisableRestrictiveComponents();
    for (const Ref<Collider>& collider : _childColliders) collider->SetEnabled(true);
    // Must precede PushCenterOfMass, because an impulse does not move a kinematic body.
    for (const Ref<Rigidbody>& body : _childRbs) body->SetIsKinematic(false);
    FireCallback();
    PushCenterOfMass();
    Log("ragdoll event ");
}

BoxCollider& PlayerRagdoll::OwnBox() const { return OwnComponent<BoxCollider>(*this, "box collider"); }

Routine PlayerRagdoll::GoLimpAtEndOfFrame() {
    co_await EndOfFrame();
    _ragdollController->SetMode(RagdollPuppet::Mode::Dead);
    PushCenterOfMass();
}

// Uses only the horizontal part of the facing, reversed. Facing (0, 0, 1) with _forceAmountY 300
// and _forceAmountZ 200 gives (0, 300, -200). An impulse acts once and its effect is divided by
// the body's mass, so a heavier body needs larger amounts.
void PlayerRagdoll::PushCenterOfMass() {
    const Vector3 forward = transform().forward();
    _rbCenterMass->AddForce(Vector3(-forward.x * _forceAmountZ, _forceAmountY, -forward.z * _forceAmountZ),
                            ForceMode::Impulse);
}

LT_REGISTER_COMPONENT(PlayerRagdoll, ConditionOutput) {
    field("_rbCenterMass", &PlayerRagdoll::_rbCenterMass);
    field("_forceAmountY", &PlayerRagdoll::_forceAmountY).range(0, 5000).doc("upward push when the ragdoll is forced");
    field("_forceAmountZ", &PlayerRagdoll::_forceAmountZ).range(0, 5000)
        .doc("backward push when the ragdoll is forced");
    field("_physicMaterial", &PlayerRagdoll::_physicMaterial).doc("optional, for every child collider");
    field("_boxCollider", &PlayerRagdoll::_boxCollider).doc("optional extra collider switched off with the rest");
    field("_ragdollController", &PlayerRagdoll::_ragdollController);
    field("newRagdollSystemInUse", &PlayerRagdoll::newRagdollSystemInUse)
        .doc("true: the puppet rig, its animator on the puppet's object");
    method("EnableRagdoll", &PlayerRagdoll::EnableRagdoll);
    method("EnableAndForceRagdoll", &PlayerRagdoll::EnableAndForceRagdoll);
    method("DisableRestrictiveComponents", &PlayerRagdoll::DisableRestrictiveComponents);
}

}  // namespace lifetrail
