/*
 * Receives items one at a time and counts them towards a target. Awake binds GetTransformPoint to
 * the fixed or the stacking variant, which supplies an item's destination; AddToCollection then
 * takes the arrived item, turns or hides it, and updates the counter.
 */
#include "player/transfer_object.h"

#include "segments/counter_enabler.h"
#include "shell/game_sounds.h"
#include "shell/owned_tween.h"
#include "shell/scene_instance.h"

namespace lifetrail {

void TransferObject::Awake() {
    _collection.clear();
    if (_transferType == TransferType::Stack)
        GetTransformPoint = [this] { return GetEmptyPointOnStack(); };
    else
        GetTransformPoint = [this] { return GetFixedPoint(); };
}

Vector3 TransferObject::GetFixedPoint() const { return _transformPoint->position(); }

Vector3 TransferObject::GetEmptyPointOnStack() {
    // The slot is reserved on the request, not on arrival, so items travelling together get
    // different places. With _offsetAmount (0, 0.5, 0) the first call returns _transformPoint's
    // position and the second a point 0.5 above it.
    const Vector3 slot = _transformPoint->position() + _currentOffsetAmount;
    _currentOffsetAmount += _offsetAmount;
    return slot;
}

void TransferObject::AddToCollection(GameObject& item) {
    if (_transferType == TransferType::Stack)
        OwnedBy(*this, Tween::Rotate(item.transform(), transform().rotation(), 0.5f)).SetEase(Ease::InOutBack);
    else
        item.SetActive(false);
    _collection.push_back(&item);
    PlayGameSound(GameSound::HandOver);
    SceneInstance<CounterEnabler>::Require(*this).SetCounterTextCollectable(CollectionCount());
    // Equality makes this fire on reaching the target and not on items added beyond it.
    if (CollectionCount() == _collectionSize) FireCallback();
}

using TransferObjectTransferType = TransferObject::TransferType;
LT_REGISTER_ENUM(TransferObjectTransferType, {"Stack", TransferObject::TransferType::Stack},
                 {"Collect", TransferObject::TransferType::Collect});

LT_REGISTER_COMPONENT(TransferObject, ConditionOutput) {
    field("_collectibleKey", &TransferObject::_collectibleKey).range(0, 999)
        .doc("the kind of item it takes (a collectible's key)");
    field("_transformPoint", &TransferObject::_transformPoint);
    field("_collectionSize", &TransferObject::_collectionSize).range(1, 999)
        .doc("items it takes before its callback fires");
    field("_transferType", &TransferObject::_transferType);
    field("_offsetAmount", &TransferObject::_offsetAmount);
}

}  // namespace lifetrail
