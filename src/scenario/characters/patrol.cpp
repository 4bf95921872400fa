#include "scenario/characters/patrol.h"

#include "platform/tween/tween.h"
#include "segments/segment.h"
#include "shell/extension_methods.h"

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
    Tween::LocalMove(self, self.localPosition() + self.forward() * _moveAmount, _patrolTime)
        .SetEase(Ease::Linear)
        .SetDelay(_startDelay)
        .SetOwner(*this)
        .OnComplete([this] { Turn(); });
}

void Patrol::Turn() {
    _animator->SetTrigger("TurnTrigger");
    Tween::LocalRotate(transform(), kHalfTurn, kTurnTime)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetOwner(*this)
        .OnComplete([this] {
            _animator->SetTrigger("IdleTrigger");
            StartPatrol();
        });
}

void Patrol::EnablePatrol() { ExtensionMethods::WaitAndInvokeAction(*this, [this] { StartPatrol(); }, _startDelay); }

LT_REGISTER_COMPONENT(Patrol, ConditionOutput) {
    field("_moveAmount", &Patrol::_moveAmount);
    field("_patrolTime", &Patrol::_patrolTime).range(0, 60).unit("s").doc("duration of one leg");
    field("_startDelay", &Patrol::_startDelay).range(0, 60).unit("s").doc("idling before each leg");
    method("StartPatrol", &Patrol::StartPatrol);
    method("EnablePatrol", &Patrol::EnablePatrol);
    method("StartRunAnimation", &Patrol::StartRunAnimation);
}

}  // namespace lifetrail
