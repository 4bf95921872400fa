#pragma once
// Collector: on the player character. Collectibles with its key that enter its trigger volume fly
// to _collectionPoint and are stacked there (each in its own slot, _offsetAmount apart in world
// axes; slots are taken when the pick-up starts and never given back) or swallowed (hidden on
// arrival). Standing in the volume of a TransferObject with its key hands the items over, last
// collected first, one every _timeBetweenTransfer after _transferStartDelay, until the stack is
// empty or the transfer object is full; leaving the volume of any transfer object stops that.
// Items travel straight (_transferTime) or are thrown in an arc whose apex is _hMax above them.
// The designer callback fires on each arrival at the collection point.

#include <functional>
#include <vector>

#include "platform/physics/collider_shapes.h"
#include "segments/condition_output.h"

namespace lifetrail {

class Collectible;
class TransferObject;

class Collector : public ConditionOutput {
    LT_REFLECT(Collector);

public:
    enum class CollectionType { Stack = 0, Collect = 1 };
    enum class TransferType { Linear = 0, Launcher = 1 };
    using Action = std::function<void()>;
    using CollectDelegate = std::function<void(Collectible&)>;
    using TransferDelegate = std::function<void(Transform& stackElementTransform, Vector3 targetPoint, Action onComplete)>;

    // Bound on creation by _collectionType and _transferType.
    CollectDelegate CollectMethod;
    TransferDelegate TransferMethod;

    /// Items held now (arrived and not yet handed over).
    int CollectableCount() const { return static_cast<int>(_stackElements.size()); }

    /// Swallows the item: hidden once it arrives.
    void Collect(Collectible& collectible);
    /// Stacks the item in the next free slot.
    void Stack(Collectible& collectible);
    void LinearTransfer(Transform& stackElementTransform, Vector3 targetPos, Action onComplete);
    /// Throws the item (it needs a BoxCollider); onComplete runs 1.5 flight times later.
    void LaunchTransfer(Transform& stackElementTransform, Vector3 targetPos, Action onComplete);

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine TransferRoutine(Ref<TransferObject> transferObject, float timeBetweenTransfer);
    Routine LandRoutine(Ref<BoxCollider> box, float flightTime, Action onComplete);

    int _collectibleKey = 0;
    CollectionType _collectionType = CollectionType::Stack;
    Ref<Transform> _collectionPoint;
    float _collectTime = 0.5f;
    float _collectibleScaleOnCollect = 0.3f;
    Vector3 _offsetAmount{0, 0, 0};
    TransferType _transferType = TransferType::Linear;
    float _timeBetweenTransfer = 0.2f;
    float _transferStartDelay = 0;
    bool _fitColliderToMesh = false;
    float _hMax = 2;
    float _transferTime = 0.3f;

    std::vector<Ref<Transform>> _stackElements;  // last in, first out
    Vector3 _currentOffsetAmount{0, 0, 0};
    RoutineHandle _transferRoutine;
};

}  // namespace lifetrail
