/*
 * The leg and the turn are two tweens that start each other from their completion handlers, so no
 * per-frame update is needed. The run animation is triggered by a separate delayed call that
 * shares _startDelay with the leg, which keeps the two in step.
 */
#include "scenario/characters/patrol.h"

#include "segments/segment.h"
#include "shell/extension_methods.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {
constexpr float kTurnTime = 1;
const Vector3 kHalfTurn{0, -180, 0};
}  // namespace

void Patrol::Awake() {
    _animator = GetComponent<Animator>();
    _subscriptions.push_back(Ref<Segment>(transform().root().gameObject().GetComponent<Segment>())->OnStart.Connect(this, &Patrol::StartPatrol));
}

void Patrol::OnDisable() { Tween::KillAll(*this); }

void Patrol::StartPatrol() {
    ExtensionMethods::WaitAndInvokeAction(*this, [this] { StartRunAnimation(); }, _startDelay);
    Transform& self = transform();
    // The end point is fixed now, before the delay, from the current position and facing.
    OwnedBy(*this, Tween::LocalMove(self, self.localPosition() + self.forward() * _moveAmount, _patrolTime))
        .SetEase(Ease::Linear)
        .SetDelay(_startDelay)
        .OnComplete([this] { Turn(); });
}

void Patrol::Turn() {
    _animator->SetTrigger("TurnTrigger");
    // Relative adds the half turn to the present yaw: 0 goes to -180, then to -360, the first
    // facing again. An absolute target would turn the guard only once.
    OwnedBy(*this, Tween::LocalRotate(transform(), kHalfTurn, kTurnTime))
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            _animator->SetTrigger("IdleTrigger");
            StartPatrol();
        });
}

// This wait comes on top of the one in StartPatrol: with _startDelay 2 the guard first moves after
// 4 s.
void Patrol::EnablePatrol() { ExtensionMethods::WaitAndInvokeAction(*this, [this] { StartPatrol(); }, _startDelay); }

LT_REGISTER_COMPONENT(Patrol, ConditionOutput) {
    field("_moveAmount", &Patrol::_moveAmount).range(0, 100).unit("m").doc("length of one leg");
    field("_patrolTime", &Patrol::_patrolTime).range(0, 60).unit("s").doc("duration of one leg");
    field("_startDelay", &Patrol::_startDelay).range(0, 60).unit("s").doc("idling before each leg");
    method("StartPatrol", &Patrol::StartPatrol);
    method("EnablePatrol", &Patrol::EnablePatrol);
    method("StartRunAnimation", &Patrol::StartRunAnimation);
}

}  // namespace lifetrail
