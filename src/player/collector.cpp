/*
 * Gathers matching items and hands them over at a matching drop-off. Entering a trigger either
 * starts an item's flight, which on arrival adds it to _stackElements, or starts a routine that
 * takes items off the end of that list one by one. Awake must run first, because it picks the
 * functions used for gathering and for handing over. Leaving the drop-off stops the routine, and
 * items not yet taken stay in the list for the next visit.
 */
#include "player/collector.h"

#include "platform/physics/rigidbody.h"
#include "player/collectible.h"
#include "player/transfer_object.h"
#include "shell/extension_methods.h"
#include "shell/helpers.h"
#include "shell/game_sounds.h"
#include "shell/owned_tween.h"

namespace lifetrail {

namespace {
// Used only to compute the throw. The physics moves the item afterwards, so this must match the
// gravity acting on it or the item misses its point.
constexpr float kGravity = -9.81f;
constexpr float kMaxSpin = 2;  // radians per second, each axis, of a thrown item
}  // namespace

// The two type fields are read here only, so changing them later does not change the behaviour.
void Collector::Awake() {
    _stackElements.clear();
    if (_collectionType == CollectionType::Stack)
        CollectMethod = [this](Collectible& c) { Stack(c); };
    else
        CollectMethod = [this](Collectible& c) { Collect(c); };
    if (_transferType == TransferType::Linear)
        TransferMethod = [this](Transform& item, Vector3 point, Action done) { LinearTransfer(item, point, std::move(done)); };
    else
        TransferMethod = [this](Transform& item, Vector3 point, Action done) { LaunchTransfer(item, point, std::move(done)); };
}

void Collector::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (Collectible* collectible = entering.GetComponent<Collectible>(); collectible && collectible->Key() == _collectibleKey)
        CollectMethod(*collectible);
    // The handle is kept so that leaving the trigger can stop the hand-over.
    if (TransferObject* target = entering.GetComponent<TransferObject>(); target && target->CollectibleKey() == _collectibleKey)
        _transferRoutine = StartRoutine(TransferRoutine(target, _timeBetweenTransfer));
}

void Collector::OnTriggerExit(Collider& other) {
    // Stops further items from being taken; one already on its way is moved separately and still
    // arrives.
    if (other.gameObject().GetComponent<TransferObject>() && _transferRoutine) StopRoutine(_transferRoutine);
}

void Collector::Collect(Collectible& collectible) {
    PlayGameSound(GameSound::PickUp);
    const Ref<Collector> self = this;
    const Ref<Transform> item = &collectible.transform();
    // The flight outlasts this call, so the completion holds handles and does nothing if the
    // collector or the item is gone. The item is listed, and the callback fired, only on arrival;
    // it is then hidden but stays in the list.
    collectible.Collect(*_collectionPoint, _collectTime, _collectibleScaleOnCollect, true, [self, item] {
        if (!self || !item) return;
        self->_stackElements.push_back(item);
        self->FireCallback();
        item->gameObject().SetActive(false);
    });
}

void Collector::Stack(Collectible& collectible) {
    PlayGameSound(GameSound::PickUp);
    const Ref<Collector> self = this;
    const Ref<Transform> item = &collectible.transform();
    // Passes the slot's offset as it stands now. With _offsetAmount (0, 0.2, 0) the first item
    // goes to height 0, the second to 0.2 and the third to 0.4 above the collection point.
    collectible.Collect(*_collectionPoint, _currentOffsetAmount, _collectTime, _collectibleScaleOnCollect, true,
                        [self, item] {
                            if (!self || !item) return;
                            item->SetLocalRotation(Quaternion(1, 0, 0, 0));
                            PlayGameSound(GameSound::Stack);
                            self->_stackElements.push_back(item);
                            self->FireCallback();
                        });
    // Taken now, not on arrival: items still in flight own distinct slots.
    _currentOffsetAmount += _offsetAmount;
}

// The handle is passed by value so that the coroutine holds its own copy across its waits.
Routine Collector::TransferRoutine(Ref<TransferObject> transferObject, float timeBetweenTransfer) {
    // Leaving the drop-off during this wait hands nothing over, as no item has been taken yet.
    co_await Seconds(_transferStartDelay);
    // Both conditions are tested again before each item, so items gathered during the hand-over
    // are included and the loop ends as soon as the drop-off's answer turns false.
    while (!_stackElements.empty() && transferObject->IsCollectionEmpty()) {
        // The newest goes first: items that arrived as A, B, C leave as C, B, A. Each is removed
        // before it is used, so stopping the routine later cannot hand it over twice, and a handle
        // whose item is gone is not met again on the next visit.
        const Ref<Transform> top = _stackElements.back();
        _stackElements.pop_back();
        Transform& item = *top;
        // The item's own: its hand-over (on the shared runner) goes on without the collector.
        if (const Collectible* collectible = item.GetComponent<Collectible>())
            OwnedBy(item, Tween::Scale(item, collectible->InitialScale(), _transferTime));
        item.gameObject().SetActive(true);  // swallowed items were hidden
        // Takes the item off the collection point while keeping its place in the world, so its
        // flight starts from where it was.
        item.SetParent(&transform().root(), true);
        // Asked anew for each item, so the drop-off can give every one its own place.
        const Vector3 point = transferObject->GetTransformPoint();
        const Ref<GameObject> handed = &item.gameObject();
        // Runs on arrival, when either side may have been destroyed; the item is then not added.
        TransferMethod(item, point, [transferObject, handed] {
            if (transferObject && handed) transferObject->AddToCollection(*handed);
        });
        // Counted from the start of an item's flight, not its end. With a gap of 0.1 s and a
        // flight of 0.5 s, several items are in the air together.
        co_await Seconds(timeBetweenTransfer);
    }
}

void Collector::LinearTransfer(Transform& stackElementTransform, Vector3 targetPos, Action onComplete) {
    ExtensionMethods::MoveToTargetPointInSeconds(stackElementTransform, targetPos, _transferTime, std::move(onComplete));
}

void Collector::LaunchTransfer(Transform& stackElementTransform, Vector3 targetPos, Action onComplete) {
    // The flight time comes out of this arc, which is shaped by _hMax and the distance;
    // _transferTime sets only how long the item takes to regain its scale.
    const LaunchData launch = Helpers::CalculateLaunchData(stackElementTransform, targetPos, _hMax, kGravity);
    GameObject& item = stackElementTransform.gameObject();
    Rigidbody* body = item.GetComponent<Rigidbody>();
    // A body the item already has is reused, so an item thrown before does not get a second one.
    if (!body) body = &item.AddComponent<Rigidbody>();
    body->SetVelocity(launch.initialVelocity);
    body->SetAngularVelocity(Vector3(Random::Range(-kMaxSpin, kMaxSpin), Random::Range(-kMaxSpin, kMaxSpin),
                                     Random::Range(-kMaxSpin, kMaxSpin)));
    BoxCollider* box = item.GetComponent<BoxCollider>();
    // A BoxCollider is a precondition of the Launcher type: without one the routine that completes
    // the hand-over is not started.
    if (!box) throw MissingObjectError("player: " + item.Path() + ": a thrown item needs a BoxCollider");
    ExtensionMethods::ResetBoxColliderSize(*box, _fitColliderToMesh);
    StartRoutine(LandRoutine(box, launch.timeToTarget, std::move(onComplete)));
}

Routine Collector::LandRoutine(Ref<BoxCollider> box, float flightTime, Action onComplete) {
    // Off while the item leaves the player; on and solid so it lands on the pile.
    co_await Seconds(flightTime * 0.5f);
    // Collecting switched the item's collider off, so it has to be switched on again here;
    // clearing the trigger flag makes it collide instead of only reporting overlaps.
    box->SetEnabled(true);
    box->SetIsTrigger(false);
    // This wait begins where the first one ended. For a flight of 1 s the collider comes on at 0.5
    // s and onComplete, which adds the item to the drop-off, runs at 1.5 s.
    co_await Seconds(flightTime);
    onComplete();
}

using CollectorCollectionType = Collector::CollectionType;
using CollectorTransferType = Collector::TransferType;
// The quoted names are how the values are written in data, so renaming an enumerator in code must
// leave them as they are.
LT_REGISTER_ENUM(CollectorCollectionType, {"Stack", Collector::CollectionType::Stack},
                 {"Collect", Collector::CollectionType::Collect});
LT_REGISTER_ENUM(CollectorTransferType, {"Linear", Collector::TransferType::Linear},
                 {"Launcher", Collector::TransferType::Launcher});

LT_REGISTER_COMPONENT(Collector, ConditionOutput) {
    field("_collectibleKey", &Collector::_collectibleKey).range(0, 999)
        .doc("the kind of item it picks up (a collectible's key)");
    field("_collectionType", &Collector::_collectionType);
    field("_collectionPoint", &Collector::_collectionPoint);
    field("_collectTime", &Collector::_collectTime).range(0, 5).unit("s")
        .doc("flight of a collected item to the stack");
    field("_collectibleScaleOnCollect", &Collector::_collectibleScaleOnCollect).range(0, 10)
        .doc("scale of a collected item on the stack");
    field("_offsetAmount", &Collector::_offsetAmount);
    field("_transferType", &Collector::_transferType);
    field("_timeBetweenTransfer", &Collector::_timeBetweenTransfer).range(0, 5).unit("s")
        .doc("gap between two items handed over");
    field("_transferStartDelay", &Collector::_transferStartDelay).range(0, 10).unit("s")
        .doc("wait before the first item is handed over");
    field("_fitColliderToMesh", &Collector::_fitColliderToMesh);
    field("_hMax", &Collector::_hMax).range(0, 20).unit("m").doc("apex of a thrown item above its start");
    field("_transferTime", &Collector::_transferTime).range(0, 5).unit("s").doc("flight of a handed-over item");
}

}  // namespace lifetrail
