/*
 * Registers the callback field that derived components run through FireCallback.
 */
#include "segments/condition_output.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(ConditionOutput, Component) { field("_callback", &ConditionOutput::_callback); }

}  // namespace lifetrail
