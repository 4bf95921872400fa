/*
 * Runs an item from lying in the scene to its arrival at whoever collects it. Awake records the
 * collider, scale and renderer and attaches the effect; collecting undoes the effect, then chains
 * two stages, a hop with a spin and a flight started when the hop completes. The caller's
 * onComplete is handed on to the flight, so it does not run at the moment of pick-up. The item's
 * scale from Awake stays available for restoring its size later.
 */
#include "player/collectible.h"

#include "platform/data/content_library.h"
#include "platform/data/data_error.h"
#include "platform/data/instantiate.h"
#include "shell/extension_methods.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {
constexpr float kHopHeight = 1.75f;
}

void Collectible::Awake() {
    _collider = GetComponent<Collider>();
    // Read before any collecting can shrink the item; a collector grows it back to this scale when
    // handing it over.
    _initialScale = transform().localScale();
    _renderer = GetComponent<Renderer>();
    if (!_renderer) _renderer = GetComponentInChildren<Renderer>(true);
    AttachShine();
}

void Collectible::AttachShine() {
    Template shineTemplate;
    try {
        shineTemplate = LoadTemplateResource("P_YellowShine");
    } catch (const DataError& error) {
        // The item still works without its shine; the content needs fixing.
        LogError("player: " + gameObject().Path() + ": Collectible: no shine effect: " + error.what());
        // _shineParticle stays empty here, which DisableShine allows for.
        return;
    }
    GameObject& shine = Instantiate(shineTemplate);
    // Scale is set before parenting and the parent is joined with the world placement kept, so the
    // effect's size does not depend on the item's scale. The local position is zeroed afterwards
    // to centre it on the item.
    shine.transform().SetLocalScale(vec3::one);
    shine.transform().SetParent(&transform(), true);
    shine.transform().SetLocalPosition(vec3::zero);
    _shineParticle = &shine;
}

void Collectible::Start() {
    if (_disableAtStart) _collider->SetEnabled(false);
}

void Collectible::EnableCollectible() { _collider->SetEnabled(true); }

void Collectible::DisableShine() {
    _mpb.SetFloat("_Width2", 0);
    if (Renderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(_mpb);
    // The handle is empty once the effect is destroyed, so calling this from a callback and again
    // on collection does no harm.
    if (GameObject* shine = _shineParticle.Get()) Destroy(*shine);
}

void Collectible::Collect(Transform& targetTransform, float timeToReach, float scaleTo, bool scaleDown,
                          Action onComplete) {
    Collect(targetTransform, vec3::zero, timeToReach, scaleTo, scaleDown, std::move(onComplete));
}

void Collectible::Collect(Transform& targetTransform, Vector3 offset, float timeToReach, float scaleTo, bool scaleDown,
                          Action onComplete) {
    DisableShine();
    // Fires at pick-up, before the hop; a collector's own callback fires on arrival.
    FireCallback();
    _collider->SetEnabled(false);  // cannot be picked up twice

    Transform& self = transform();
    const Vector3 position = self.position();
    // The direction has length 1 in all three axes, so a height difference shortens the sideways
    // part. With offset 0.5, an item 2 to the side at the same height hops 0.5 away; one 3 to the
    // side and 4 below has away.x 0.6 and hops only 0.3.
    const Vector3 away = Normalize(position - targetTransform.position());
    const Vector3 hop(position.x + away.x * _offsetAmountOnCollect, position.y + kHopHeight,
                      position.z + away.z * _offsetAmountOnCollect);
    OwnedBy(*this, Tween::Rotate(self, Vector3(0, 360, 0), _animationTime, RotateMode::FastBeyond360))
        .SetRelative()
        .SetEase(Ease::InOutBack);
    const Ref<Transform> item = &self;
    const Ref<Transform> target = &targetTransform;
    // The hop and the spin last equally long, so the flight starts as the spin ends.
    OwnedBy(*this, Tween::Move(self, hop, _animationTime))
        .SetEase(Ease::OutBack)
        .OnComplete([this, item, target, offset, timeToReach, scaleTo, scaleDown, onComplete = std::move(onComplete)] {
            // If the item or the target is gone by the end of the hop, there is no flight and
            // onComplete is not called.
            if (!item || !target) return;
            ExtensionMethods::MoveToTargetTransformInSeconds(*item, *target, offset, timeToReach, onComplete);
            if (scaleDown) OwnedBy(*this, Tween::Scale(*item, Vector3(scaleTo), timeToReach));
            item->SetParent(target.Get(), true);
            // Started after the item joins the target, so it straightens relative to the target.
            // It takes 1 s whatever timeToReach is.
            OwnedBy(*this, Tween::LocalRotate(*item, Quaternion(1, 0, 0, 0), 1.0f));
        });
}

LT_REGISTER_COMPONENT(Collectible, ConditionOutput) {
    field("_key", &Collectible::_key).range(0, 999)
        .doc("kind of item: only a collector and a drop-off with the same key take it");
    field("_offsetAmountOnCollect", &Collectible::_offsetAmountOnCollect).range(0, 10).unit("m")
        .doc("sideways hop away from the collector before the flight");
    field("_disableAtStart", &Collectible::_disableAtStart);
    field("_animationTime", &Collectible::_animationTime).range(0, 5).unit("s")
        .doc("spin and hop before the item flies to the collector");
    method("EnableCollectible", &Collectible::EnableCollectible);
    method("DisableShine", &Collectible::DisableShine);
}

}  // namespace lifetrail
