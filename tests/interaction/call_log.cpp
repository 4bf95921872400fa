/*
 * Registers CallLog's Note method so that scene callbacks can name it.
 */
#include "call_log.h"

namespace lifetrail::test {

LT_REGISTER_COMPONENT(CallLog, Component) { method("Note", &CallLog::Note); }

}  // namespace lifetrail::test
