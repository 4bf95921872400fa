/*
 * StartSauna sets three kinds of timer going in the same frame: a scale tween per fog system, the
 * needle's rotation and a routine that counts frame time. None waits for another.
 */
#include "scenario/minigames/sauna.h"

#include "shell/owned_tween.h"


namespace lifetrail {
namespace {
constexpr float kFogScale = 5;
constexpr float kFogTimeFactor = 1.5f;
const Vector3 kNeedleEnd{0, 255, 0};
constexpr float kCallbackAfter = 20;
}  // namespace

void Sauna::StartSauna() {
    for (const Ref<ParticleSystem>& fog : _fogParticles) {
        fog->Play();
        // With _time at 10 the fog takes 15 s, so it is still growing 5 s after the needle has
        // stopped.
        OwnedBy(*this, Tween::Scale(fog->transform(), kFogScale, _time * kFogTimeFactor)).SetEase(Ease::Linear);
    }
    OwnedBy(*this, Tween::LocalRotate(*_degreeTransform, kNeedleEnd, _time, RotateMode::FastBeyond360));
    StartRoutine(WaitAndCallBack());
}

Routine Sauna::WaitAndCallBack() {
    // The sum is tested before the next frame is awaited: with 0.5 s frames, 20.0 still loops and
    // 20.5 ends it.
    for (float passed = 0; passed <= kCallbackAfter;) {
        co_await NextFrame();
        passed += Time::deltaTime();
    }
    FireCallback();
}

LT_REGISTER_COMPONENT(Sauna, ConditionOutput) {
    field("_degreeTransform", &Sauna::_degreeTransform).doc("the gauge needle");
    field("_time", &Sauna::_time).range(0, 120).unit("s").doc("the needle's turn");
    field("_fogParticles", &Sauna::_fogParticles);
    method("StartSauna", &Sauna::StartSauna);
}

}  // namespace lifetrail
