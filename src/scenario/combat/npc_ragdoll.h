#pragma once
// NpcRagdoll: a character of a scenario that falls as a ragdoll. Its limb colliders stay off
// (with _physicMaterial, when set) until the fall; then the own collider, animator and contacts
// go off and the limbs go physical, and the body is pushed up and back, or away from a transform.
//   EnableRagdoll(transform)  the designers' fall: fires the callback; with no transform the push
//                             is a velocity change (mass ignored), with one an impulse.
//   EnableRagdoll()           the actors' plain fall: no callback, agent and kinematic flag of
//                             the own body untouched, an impulse up and back.

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody.h"
#include "segments/condition_output.h"

namespace lifetrail {

class NpcRagdoll : public ConditionOutput {
    LT_REFLECT(NpcRagdoll);

public:
    /// Null: pushed backwards (velocity change); otherwise away from the transform (impulse).
    void EnableRagdoll(Transform* forceDirectionTransform);
    void EnableRagdoll();

protected:
    void Awake() override;
    void Start() override;

private:
    void EnableRagdollFromObject(GameObject* forceDirection);  // the designer callbacks' form
    void MakeLimbsPhysical();
    Vector3 BackwardPush() const;

    Ref<Rigidbody> _centerOfMassRb;
    float _forceAmountZ = 160;
    float _forceAmountY = 700;
    PhysicMaterialRef _physicMaterial;  // optional, for every limb collider

    std::vector<Ref<Collider>> _childColliderList;  // the limbs, in hierarchy order
};

}  // namespace lifetrail
