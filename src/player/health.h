#pragma once
// Health: a hit counter for any character, the player or an enemy. Each Damage() takes one hit
// point; the hit that reaches zero raises OnDeath and then fires the designer callback, once.
// Later hits go below zero and raise nothing.

#include "segments/condition_output.h"

namespace lifetrail {

class Health : public ConditionOutput {
    LT_REFLECT(Health);

public:
    /// Raised once, with the dying Health, on the hit that brings the hit points from 1 to 0.
    Event<Health&> OnDeath;

    void Damage();
    int HitPoints() const { return _maxHp; }

private:
    int _maxHp = 1;  // hit points left
};

}  // namespace lifetrail
