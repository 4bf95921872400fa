/*
 * Sets off the player's reach animation, then uses one routine to drop the object this component
 * sits on and to fail the segment. The award needs an Animator, a BoxCollider and a Rigidbody of
 * its own.
 */
#include "scenario/minigames/award_fall.h"

#include "platform/anim/animator.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/rigidbody.h"
#include "player/player_movement.h"
#include "segments/segment_controller.h"

namespace lifetrail {
namespace {
constexpr float kFallDelay = 1;
// Counted from the drop, so the segment fails 2.3 s after the reach.
constexpr float kFailDelay = 1.3f;
const Vector3 kFallingSize{0.5f, 0.91f, 0.5f};
}  // namespace

void AwardFall::EnablePhysics() {
    PlayerMovement& player = *Ref<PlayerMovement>(FindFirstObjectByType<PlayerMovement>());
    Ref<Animator>(player.GetComponent<Animator>())->SetTrigger("ReachTrigger");
    StartRoutine(Fall());
}

Routine AwardFall::Fall() {
    co_await Seconds(kFallDelay);
    // The animator goes off first, or it could hold the award in its animated pose.
    Ref<Animator>(GetComponent<Animator>())->SetEnabled(false);
    BoxCollider& box = *Ref<BoxCollider>(GetComponent<BoxCollider>());
    box.SetIsTrigger(false);
    box.SetSize(kFallingSize);
    // Released last, when the box is already solid and has its falling size.
    Ref<Rigidbody>(GetComponent<Rigidbody>())->SetIsKinematic(false);
    co_await Seconds(kFailDelay);
    Ref<SegmentController>(SceneInstance<SegmentController>::Find())->FailSegment(0);
}

LT_REGISTER_COMPONENT(AwardFall, Component) { method("EnablePhysics", &AwardFall::EnablePhysics); }

}  // namespace lifetrail
