#pragma once
// PlayerRagdoll: on the character's root. While walking, the character stands on its own box
// collider with its limb colliders off; the ragdoll switches animation, movement and the
// character's own collider off and lets the limbs go physical.
//   EnableRagdoll          limbs go limp; the newer puppet rig also turns limp at the end of the
//                          frame and is pushed up and backwards, the older rig just collapses.
//   EnableAndForceRagdoll  limbs go physical (velocities kept) and are pushed at once.
// The push is an impulse on _rbCenterMass: _forceAmountY up, _forceAmountZ against the facing.

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/ragdoll_puppet.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/floating_joystick.h"
#include "segments/condition_output.h"

namespace lifetrail {

class PlayerRagdoll : public ConditionOutput {
    LT_REFLECT(PlayerRagdoll);

public:
    /// The puppet rig: its animator and muscles sit on the puppet's object.
    bool UsesNewRagdollSystem() const { return newRagdollSystemInUse; }
    /// Fires the callback (after every switch) only when useCallbacks.
    void EnableRagdoll(bool useCallbacks);
    void EnableAndForceRagdoll();
    /// Pauses the player through the joystick and switches animation, the own collider and
    /// rigid body's contacts, movement and path finding off.
    void DisableRestrictiveComponents();

protected:
    void Awake() override;
    void Start() override;

private:
    BoxCollider& OwnBox() const;  // the one the character walks on
    Routine GoLimpAtEndOfFrame();
    void PushCenterOfMass();

    Ref<Rigidbody> _rbCenterMass;
    float _forceAmountY = 0;
    float _forceAmountZ = 0;
    PhysicMaterialRef _physicMaterial;  // optional, for every child collider
    Ref<BoxCollider> _boxCollider;      // optional extra collider switched off with the rest
    Ref<RagdollPuppet> _ragdollController;
    bool newRagdollSystemInUse = false;  // true: the puppet rig, its animator on the puppet's object

    // Taken on creation.
    std::vector<Ref<Collider>> _childColliders;  // the whole hierarchy, the root's own included
    std::vector<Ref<Rigidbody>> _childRbs;
    Ref<FloatingJoystick> _joystick;  // the first active one in the scene
};

}  // namespace lifetrail
