/*
 * Breaks a pane in one call: Shatter swaps the whole pane for the broken one, then frees each
 * shard, pushes it and starts its shrinking.
 */
#include "scenario/props/glass_panel.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {

constexpr float kShardImpulse = 10;
constexpr float kShrinkTime = 1;

}  // namespace

void Glass_Panel::Shatter() {
    shatteredParent->SetActive(true);
    normalParent->SetActive(false);
    for (const Ref<GameObject>& shard : shatteredParts) {
        Rigidbody& body = *Ref<Rigidbody>(shard->GetComponent<Rigidbody>());
        // Must come before the push, since a kinematic body doesn't respond to forces.
        body.SetIsKinematic(false);
        body.AddForce(RandomDirection() * kShardImpulse, ForceMode::Impulse);
        Ref<Collider>(shard->GetComponent<Collider>())->SetIsTrigger(false);
        // Starts in the same frame as the push, so a shard shrinks while it flies.
        OwnedBy(*this, Tween::Scale(shard->transform(), vec3::zero, kShrinkTime)).SetEase(Ease::InOutBack);
    }
}

Vector3 Glass_Panel::RandomDirection() const {
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    // The vector is not normalised, so shards get different speeds as well as directions: its
    // length runs from 0 to about 1.73, which makes the strongest impulse about 17.3.
    return Vector3(x, y, z);
}

LT_REGISTER_COMPONENT(Glass_Panel, Component) {
    field("shatteredParent", &Glass_Panel::shatteredParent).doc("the broken pane");
    field("normalParent", &Glass_Panel::normalParent).doc("the whole pane");
    field("shatteredParts", &Glass_Panel::shatteredParts).doc("shards, each with a rigid body and a collider");
    method("Shatter", &Glass_Panel::Shatter);
}

}  // namespace lifetrail
