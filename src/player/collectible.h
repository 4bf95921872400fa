#pragma once
// Collectible: an item a Collector with the same key picks up. It lies with a shine effect
// ("P_YellowShine" from the resources) until collected; then it switches the shine and its
// collider off, fires its designer callback, hops up 1.75 units and a little away from the
// collector while spinning once (_animationTime), and then flies to the target in timeToReach,
// shrinking if asked and becoming the target's child.

#include <functional>

#include "platform/physics/collider.h"
#include "platform/render/scene/renderer.h"
#include "segments/condition_output.h"

namespace lifetrail {

class Collectible : public ConditionOutput {
    LT_REFLECT(Collectible);

public:
    using Action = std::function<void()>;

    int Key() const { return _key; }
    Vector3 InitialScale() const { return _initialScale; }

    /// Sets "_Width2" to 0 on the item's renderer and removes the shine effect.
    void DisableShine();
    /// Collects the item into targetTransform; onComplete runs on arrival.
    void Collect(Transform& targetTransform, float timeToReach, float scaleTo, bool scaleDown, Action onComplete);
    /// As above, arriving at the target's position plus a world offset.
    void Collect(Transform& targetTransform, Vector3 offset, float timeToReach, float scaleTo, bool scaleDown,
                 Action onComplete);
    /// Switches the collider on (for items that wait with _disableAtStart).
    void EnableCollectible();

protected:
    void Awake() override;
    void Start() override;

private:
    void AttachShine();

    int _key = 0;
    float _offsetAmountOnCollect = 0.5f;
    bool _disableAtStart = false;
    float _animationTime = 0.3f;

    // Found or made on creation.
    Ref<Collider> _collider;
    Vector3 _initialScale{1, 1, 1};
    MaterialPropertyBlock _mpb;
    Ref<Renderer> _renderer;  // on the item, else the first among its children
    Ref<GameObject> _shineParticle;
};

}  // namespace lifetrail
