#pragma once
// TransferObject: a drop-off point that takes _collectionSize items from Collectors with the
// same key. A pile (Stack) hands out successive slots from _transformPoint, _offsetAmount apart,
// and turns arrived items to its own orientation; a sink (Collect) takes every item at
// _transformPoint and hides it. Each arrival is shown on the level's counter; the designer
// callback fires on the arrival that makes the count equal to _collectionSize.

#include <functional>
#include <vector>

#include "segments/condition_output.h"

namespace lifetrail {

class TransferObject : public ConditionOutput {
    LT_REFLECT(TransferObject);

public:
    enum class TransferType { Stack = 0, Collect = 1 };
    using TransformPointDelegate = std::function<Vector3()>;

    /// The point the next item goes to, bound on creation by _transferType.
    TransformPointDelegate GetTransformPoint;

    int CollectibleKey() const { return _collectibleKey; }
    /// The number of items that fills it (the content check refuses one below 1).
    int CollectionSize() const { return _collectionSize; }
    /// The items received so far.
    int CollectionCount() const { return static_cast<int>(_collection.size()); }

    Vector3 GetFixedPoint() const;
    /// The next pile slot; each call reserves one.
    Vector3 GetEmptyPointOnStack();
    void AddToCollection(GameObject& item);
    /// True while it still takes items (the count differs from _collectionSize).
    bool IsCollectionEmpty() const { return CollectionCount() != _collectionSize; }

protected:
    void Awake() override;

private:
    int _collectibleKey = 0;
    Ref<Transform> _transformPoint;
    int _collectionSize = 1;
    TransferType _transferType = TransferType::Stack;
    Vector3 _offsetAmount{0, 0, 0};

    Vector3 _currentOffsetAmount{0, 0, 0};
    std::vector<Ref<GameObject>> _collection;
};

}  // namespace lifetrail
