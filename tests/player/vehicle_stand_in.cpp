/*
 * Registers Vehicle as a component, with an empty registration body.
 */
#include "vehicle_stand_in.h"

namespace lifetrail::test {

LT_REGISTER_COMPONENT(Vehicle, Component) {}

}  // namespace lifetrail::test
