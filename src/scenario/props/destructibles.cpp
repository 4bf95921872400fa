/*
 * A touch by an object with a PlayerMovement drives the whole sequence: OnTriggerEnter holds the
 * player and starts WaitAndBreak, which calls the virtual Break and then lifts the hold.
 * Subclasses supply only Break; the order of the steps around it is fixed in the base.
 */
#include "scenario/props/destructibles.h"

#include "platform/physics/collider.h"
#include "scenario/combat/facing.h"

namespace lifetrail {

void Destructible::OnTriggerEnter(Collider& other) {
    PlayerMovement* player = other.gameObject().GetComponent<PlayerMovement>();
    if (!player) return;
    player->DisableMovementTemporary();
    FacePoint(player->transform(), transform().position());
    Ref<Collider>(GetComponent<Collider>())->SetEnabled(false);
    // Listeners are told at the touch, _timeToDestroy before Break runs.
    FireCallback();
    StartRoutine(WaitAndBreak(player));
}

Routine Destructible::WaitAndBreak(Ref<PlayerMovement> player) {
    co_await Seconds(_timeToDestroy);
    if (ParticleSystem* particle = _destroyParticle.Get()) particle->Play();
    Break();
    // Undoes DisableMovementTemporary from OnTriggerEnter, so an early return added above would
    // skip it.
    player->EnableMovement();
    // Comes last because an object's routines end when it is switched off; a wait placed after
    // this would not resume.
    gameObject().SetActive(false);
}

void DestroyableObstacle::Break() {
    // _shatteredObj is used only when _isShattered is set, so it may stay unassigned otherwise.
    if (_isShattered) _shatteredObj->SetActive(true);
}

void JewelerDeskDestroy::Break() {
    for (const Ref<GameObject>& piece : _destroyPieces) piece->SetActive(false);
    _collectible->EnableCollectible();
}

LT_REGISTER_COMPONENT(Destructible, ConditionOutput) {
    field("_timeToDestroy", &Destructible::_timeToDestroy).range(0, 60).unit("s").doc("from the touch to the break");
    field("_destroyParticle", &Destructible::_destroyParticle).doc("optional, played at the break");
}

LT_REGISTER_COMPONENT(DestroyableObstacle, Destructible) {
    field("_isShattered", &DestroyableObstacle::_isShattered).doc("show _shatteredObj at the break");
    field("_shatteredObj", &DestroyableObstacle::_shatteredObj);
}

LT_REGISTER_COMPONENT(JewelerDeskDestroy, Destructible) {
    field("_destroyPieces", &JewelerDeskDestroy::_destroyPieces).doc("hidden at the break");
    field("_collectible", &JewelerDeskDestroy::_collectible).doc("made collectable at the break");
}

}  // namespace lifetrail
