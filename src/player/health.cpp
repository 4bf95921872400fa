/*
 * Counts hits down and reports the fatal one.
 */
#include "player/health.h"

namespace lifetrail {

void Health::Damage() {
    // Compares the value before the decrement: starting from 3, the third call sees 1 and
    // continues.
    if (_maxHp-- != 1) return;
    OnDeath.Invoke(*this);
    FireCallback();
}

LT_REGISTER_COMPONENT(Health, ConditionOutput) {
    field("_maxHp", &Health::_maxHp);
    method("Damage", &Health::Damage);
}

}  // namespace lifetrail
