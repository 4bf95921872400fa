/*
 * Tests the count as it was before the decrement, so only the step from 1 to 0 passes.
 */
#include "player/health.h"

namespace lifetrail {

void Health::Damage() {
    if (_maxHp-- != 1) return;
    OnDeath.Invoke(*this);
    FireCallback();
}

LT_REGISTER_COMPONENT(Health, ConditionOutput) {
    field("_maxHp", &Health::_maxHp).range(1, 999).doc("hit points; each hit takes one");
    method("Damage", &Health::Damage);
}

}  // namespace lifetrail
