/*
 * Plays a drink on a separate animation layer and then gets rid of the bottle. PlayDrinkAnimation
 * checks for the bottle, raises the layer and starts a routine; the routine lowers the arm, hides
 * or drops the bottle and takes the layer away again. The bottle is picked at the start and stays
 * the same one through the waits.
 */
#include "scenario/minigames/drink_animation.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/rigidbody.h"

namespace lifetrail {
namespace {
constexpr int kDrinkLayer = 1;
}  // namespace

const int DrinkAnimation::DrinkTrigger = Animator::StringToHash("DrinkTrigger");
const int DrinkAnimation::DrinkDownTrigger = Animator::StringToHash("DrinkDownTrigger");

void DrinkAnimation::PlayDrinkAnimation() {
    Transform& holder = *_bottleHolder;
    // Checked before anything changes, so a failed call leaves the animation layer as it was.
    if (holder.childCount() == 0) {
        LogError("minigames: DrinkAnimation on '" + gameObject().Path() + "': no bottle under '" +
                 holder.gameObject().Path() + "'");
        return;
    }
    _animator->SetLayerWeight(kDrinkLayer, 1);
    _animator->SetTrigger(DrinkTrigger, "DrinkTrigger");
    // A dropped bottle leaves the holder, so the next call takes the next child; a hidden one
    // stays the first child.
    StartRoutine(Drink(&holder.GetChild(0)));
}

Routine DrinkAnimation::Drink(Ref<Transform> bottle) {
    co_await Seconds(_drinkTime);
    _animator->SetTrigger(DrinkDownTrigger, "DrinkDownTrigger");
    if (_hideObjectWhenFinish)
        bottle->gameObject().SetActive(false);
    else
        DropBottle(*bottle);
    // The layer keeps its weight until the drink-down has had its time, as dropping it earlier
    // would cut that animation short. With _drinkTime 3 and _drinkDownAnimTime 1 it ends 4 s after
    // the start.
    co_await Seconds(_drinkDownAnimTime);
    _animator->SetLayerWeight(kDrinkLayer, 0);
}

// The bottle leaves the hand before it gets a Rigidbody, so it no longer follows the holder when
// gravity takes it. Its collider becomes solid so that it can land on the ground, and the pair
// with the drinker's own collider is ignored so that it doesn't knock against the character.
void DrinkAnimation::DropBottle(Transform& bottle) {
    Collider& bottleCollider = *Ref<Collider>(bottle.gameObject().GetComponent<Collider>());
    bottle.SetParent(&transform().root());
    bottleCollider.SetIsTrigger(false);
    bottleCollider.SetEnabled(true);
    bottle.gameObject().AddComponent<Rigidbody>();
    // Last: the physics world ignores pairs only of colliders that are in it, as the bottle's
    // collider is only once it is enabled.
    Physics::IgnoreCollision(bottleCollider, *Ref<Collider>(GetComponent<Collider>()));
}

LT_REGISTER_COMPONENT(DrinkAnimation, Component) {
    field("_bottleHolder", &DrinkAnimation::_bottleHolder).doc("its first child is the bottle");
    field("_drinkTime", &DrinkAnimation::_drinkTime).range(0, 60).unit("s")
        .doc("from the drink to the drink-down trigger");
    field("_drinkDownAnimTime", &DrinkAnimation::_drinkDownAnimTime).range(0, 60).unit("s")
        .doc("from the drink-down trigger to the end");
    field("_hideObjectWhenFinish", &DrinkAnimation::_hideObjectWhenFinish)
        .doc("hide the bottle instead of dropping it");
    method("PlayDrinkAnimation", &DrinkAnimation::PlayDrinkAnimation);
}

}  // namespace lifetrail
