/*
 * Walks a follower into its assigned slot by becoming the slot's child and shrinking its own local
 * offset frame by frame; contact with a SqueezingBody flattens it independently of that walk.
 */
#include "player/tail_part.h"

#include "platform/physics/collider.h"
#include "player/player_requests.h"

namespace lifetrail {
namespace {
constexpr float kArrivalDistance = 0.3f;
const Vector3 kSquashedScale{2, 0.1f, 2};
}  // namespace

void TailPart::MoveAndJoinGroup(Transform& emptyTransform) {
    FireCallback();
    _animator->SetTrigger("DanceTrigger");
    StartRoutine(WalkToSlot(&emptyTransform));
}

Routine TailPart::WalkToSlot(Ref<Transform> slot) {
    Transform& self = transform();
    // Keeping the world position makes the local position the remaining offset, so moving it to
    // zero reaches the slot wherever it goes. Within 0.3 the loop ends and the rest is snapped.
    self.SetParent(&*slot, true);
    while (Distance(self.position(), slot->position()) > kArrivalDistance) {
        self.SetLocalPosition(MoveTowards(self.localPosition(), vec3::zero, _speed * Time::deltaTime()));
        co_await NextFrame();
    }
    self.SetLocalRotation(Identity());
    self.SetLocalPosition(vec3::zero);
}

void TailPart::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().GetComponent<SqueezingBody>()) return;
    _animator->SetEnabled(false);
    transform().SetLocalScale(kSquashedScale);
}

LT_REGISTER_COMPONENT(TailPart, ConditionOutput) {
    field("_speed", &TailPart::_speed).range(0, 100).unit("units/s").doc("speed towards its slot");
}

}  // namespace lifetrail
