/*
 * Reacts only to colliders whose own object carries a PlayerRagdoll: it drops that ragdoll first,
 * then fires the inherited callback.
 */
#include "scenario/props/hole.h"

#include "platform/physics/collider.h"
#include "player/player_ragdoll.h"

namespace lifetrail {

void Hole::OnTriggerEnter(Collider& other) {
    PlayerRagdoll* ragdoll = other.gameObject().GetComponent<PlayerRagdoll>();
    if (!ragdoll) return;
    ragdoll->EnableRagdoll(false);
    FireCallback();
}

LT_REGISTER_COMPONENT(Hole, ConditionOutput) {}

}  // namespace lifetrail
