/*
 * Turns one contact with a SqueezingBody into a failed segment. The trigger handler reports the
 * contact through the callback, switches off the sibling components that would keep the character
 * moving, flattens it and hands the failure to the scene's SegmentController.
 */
#include "player/player_squeeze.h"

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "player/body_requirement.h"
#include "player/player_movement.h"
#include "player/player_requests.h"
#include "player/tail_group_manager.h"
#include "segments/segment_controller.h"

namespace lifetrail {
namespace {
const Vector3 kFlattenedScale{2, 0.1f, 2};
constexpr float kFailDelay = 0.3f;
}  // namespace

void PlayerSqueeze::SetPlayer() { OwnComponent<Collider>(*this, "collider").SetIsTrigger(true); }

void PlayerSqueeze::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().GetComponent<SqueezingBody>()) return;
    FireCallback();
    // Goes off before the other components, so no later contact can run this sequence again while
    // the delayed failure is pending.
    OwnComponent<Collider>(*this, "collider").SetEnabled(false);
    OwnComponent<TailGroupManager>(*this, "TailGroupManager").SetEnabled(false);
    OwnComponent<Animator>(*this, "animation controller").SetEnabled(false);
    OwnComponent<PlayerMovement>(*this, "PlayerMovement").DisableMovement();
    transform().SetLocalScale(kFlattenedScale);
    SegmentController& controller =
        Required(FindFirstObjectByType<SegmentController>(), *this, "SegmentController in the scene");
    controller.FailSegment(kFailDelay);
}

LT_REGISTER_COMPONENT(PlayerSqueeze, ConditionOutput) { method("SetPlayer", &PlayerSqueeze::SetPlayer); }

}  // namespace lifetrail
