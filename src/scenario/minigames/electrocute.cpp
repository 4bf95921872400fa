/*
 * Runs two routines side by side from one call: one for the show, one for the callback. The show
 * waits, swaps the two looks, and then lets the shaking tweens run while its own loop blinks
 * _femaleObj. Nothing here brings the normal look back afterwards.
 */
#include "scenario/minigames/electrocute.h"

#include "shell/owned_tween.h"


namespace lifetrail {
namespace {
constexpr float kShockDelay = 2;
const Vector3 kShakeUp{0, 0.1f, 0};
const Vector3 kShakeTilt{3, 0, 0};
constexpr float kBlinkTime = 0.15f;
constexpr float kBlinkExtra = 0.2f;  // added to the counter on each blink
}  // namespace

void Electrocute::StartAnimations() {
    const Transform& look = _defaultParent->transform();
    // The skeleton is put in place at the call, while the normal look still shows, so the later
    // swap happens where the character stood at the start.
    _skeletonParent->transform().SetPositionAndRotation(look.position(), look.rotation());
    StartRoutine(Shock());
    StartRoutine(WaitAndCallBack());
}

Routine Electrocute::Shock() {
    Ref<Animator>(GetComponent<Animator>())->SetTrigger("ElectrocuteTrigger");
    co_await Seconds(kShockDelay);
    _defaultParent->SetActive(false);
    _skeletonParent->SetActive(true);
    _electrocuteParticle->Play();
    Transform& skeleton = _skeletonParent->transform();
    OwnedBy(*this, Tween::PunchPosition(skeleton, kShakeUp, _duration, 30, 1)).SetEase(Ease::Linear);
    OwnedBy(*this, Tween::PunchRotation(skeleton, kShakeTilt, _duration, 10, 1)).SetEase(Ease::Linear);
    // The counter is not the time passed: a blink takes about 0.3 s but adds only 0.2 plus one
    // frame. With _duration 1 and frames of 0.02 s it goes 0.22, 0.44, 0.66, 0.88, 1.10: five
    // blinks in about 1.5 s, while the shaking lasts 1 s. A _duration of 0 gives no blink, and
    // after any blink _femaleObj is left off.
    for (float counter = 0; counter < _duration;) {
        counter += Time::deltaTime() + kBlinkExtra;
        _femaleObj->SetActive(true);
        co_await Seconds(kBlinkTime);
        _femaleObj->SetActive(false);
        co_await Seconds(kBlinkTime);
    }
}

// A _callBackTime below 2 fires before the skeleton has appeared.
Routine Electrocute::WaitAndCallBack() {
    co_await Seconds(_callBackTime);
    FireCallback();
}

LT_REGISTER_COMPONENT(Electrocute, ConditionOutput) {
    field("_duration", &Electrocute::_duration).range(0, 10).unit("s").doc("length of the shock");
    field("_callBackTime", &Electrocute::_callBackTime).range(0, 10).unit("s").doc("from the start to the callback");
    field("_defaultParent", &Electrocute::_defaultParent).doc("the normal look");
    field("_skeletonParent", &Electrocute::_skeletonParent).doc("the skeleton look");
    field("_femaleObj", &Electrocute::_femaleObj).doc("blinks during the shock");
    field("_electrocuteParticle", &Electrocute::_electrocuteParticle);
    method("StartAnimations", &Electrocute::StartAnimations);
}

}  // namespace lifetrail
