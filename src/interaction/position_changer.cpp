/*
 * Registers the stored local position and the call that jumps back to it.
 */
#include "interaction/position_changer.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(PositionChanger, Component) {
    field("_startPos", &PositionChanger::_startPos);
    method("ChangePosition", &PositionChanger::ChangePosition);
}

}  // namespace lifetrail
