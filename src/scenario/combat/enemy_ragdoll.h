#pragma once
// EnemyRagdoll: a defeated enemy falls as a ragdoll. Until then its limb colliders are off (the
// enemy stands on the collider of its own object) and a puppet rig beside it follows the
// animation. DirectionalForce throws it away from a hitter; EnableAndForceRagdoll makes it fall
// backwards, or, on a puppet rig (ragdollController set), simply lets the puppet go limp
// (its limbs solid again).
// Both fire the designer callback, except the puppet's plain fall.

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/ragdoll_puppet.h"
#include "platform/physics/rigidbody.h"
#include "segments/condition_output.h"

namespace lifetrail {

class EnemyRagdoll : public ConditionOutput {
    LT_REFLECT(EnemyRagdoll);

public:
    /// Falls away from fromTransform, whose object's collider the limbs then pass through.
    void DirectionalForce(Transform& fromTransform);
    void EnableAndForceRagdoll();
    /// Switches off what holds the body upright: the own collider, the own rigid body's
    /// contacts, the path-finding agent and the animator (each if present).
    void DisableRestrictiveComponents();

protected:
    void Awake() override;

private:
    void DirectionalForceFromObject(GameObject* from);  // the designer callbacks' form
    void SwitchLimbCollidersOn();
    Routine PushAtEndOfFrame(Vector3 impulse);

    float _forceAmountZ = 0;  // backward push of a plain fall
    float _forceAmountY = 0;  // upward push of a plain fall
    Ref<Rigidbody> _rbCenterMass;
    float _directionalForceAmount = 0;   // horizontal push away from a hitter
    float _directionalForceYAmount = 0;  // upward push away from a hitter
    Ref<RagdollPuppet> ragdollController;  // optional: the puppet rig

    std::vector<Ref<Collider>> _childColliders;
    std::vector<Ref<Rigidbody>> _childRbs;
};

}  // namespace lifetrail
