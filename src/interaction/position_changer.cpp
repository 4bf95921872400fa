/*
 * Registers the position and the method for designers; the move itself is inline in the class.
 */
#include "interaction/position_changer.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(PositionChanger, Component) {
    field("_startPos", &PositionChanger::_startPos).doc("local position it puts the object back to");
    method("ChangePosition", &PositionChanger::ChangePosition);
}

}  // namespace lifetrail
