/*
 * Adds up the time of contact with the water and derives the fire's size from that sum, so the
 * size itself is what decides when it goes out.
 */
#include "scenario/minigames/fire_place.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {
constexpr float kOutScale = 0.1f;
constexpr float kShrinkTime = 0.5f;
}  // namespace

void FirePlace::OnTriggerStay(Collider& other) {
    if (&other.gameObject() != _waterObject.Get()) return;
    // Tests the size left by the step before. A fire of scale 1 with 5 s to go reaches 0.1 after
    // about 4.5 s of contact, one of scale 2 after about 4.75 s.
    if (transform().localScale().x <= kOutScale) Extinguish();
    _elapsedTime += Time::fixedDeltaTime();
    transform().SetLocalScale(_defaultScale * (1 - std::min(1.0f, _elapsedTime / _timeToExtinguish)));
}

void FirePlace::Extinguish() {
    // Ends the contact, so that later steps don't put the fire out and fire the callback again.
    Ref<Collider>(GetComponent<Collider>())->SetEnabled(false);
    FireCallback();
    _particle->Stop();
    OwnedBy(*this, Tween::Scale(transform(), 0.0f, kShrinkTime)).SetEase(Ease::InBack).OnComplete([this] {
        gameObject().SetActive(false);
    });
}

LT_REGISTER_COMPONENT(FirePlace, ConditionOutput) {
    field("_waterObject", &FirePlace::_waterObject).doc("the only object that puts the fire out");
    field("_timeToExtinguish", &FirePlace::_timeToExtinguish).range(0, 60).unit("s")
        .doc("contact with the water it takes");
}

}  // namespace lifetrail
