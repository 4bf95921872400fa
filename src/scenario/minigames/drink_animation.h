#pragma once
// DrinkAnimation: a character drinks from the bottle held under _bottleHolder (its first child)
// on animation layer 1, then hides the bottle or lets it fall to the ground.

#include "platform/anim/animator.h"
#include "shell/game.h"

namespace lifetrail {

class DrinkAnimation : public Component {
    LT_REFLECT(DrinkAnimation);

public:
    static const int DrinkTrigger;
    static const int DrinkDownTrigger;

    /// Without a bottle under the holder, logs an error and does nothing.
    void PlayDrinkAnimation();

protected:
    void Awake() override { _animator = GetComponent<Animator>(); }

private:
    Routine Drink(Ref<Transform> bottle);
    void DropBottle(Transform& bottle);

    Ref<Transform> _bottleHolder;       // its first child is the bottle
    float _drinkTime = 0;               // seconds from the drink to the drink-down trigger
    float _drinkDownAnimTime = 0;       // seconds from the drink-down trigger to the end
    bool _hideObjectWhenFinish = false; // hide the bottle instead of dropping it
    Ref<Animator> _animator;            // on its own object
};

}  // namespace lifetrail
