/*
 * Registers the abstract connection check, which adds no fields.
 */
#include "shell/connection_check.h"

namespace lifetrail {

LT_REGISTER_COMPONENT(ConnectionCheck, Component) {}

}  // namespace lifetrail
