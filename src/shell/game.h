#pragma once
// What every game source includes: the engine layer's public headers and the registration
// macros. Game code lives in namespace lifetrail and sees the engine's names unqualified.

#include "platform/core/core.h"
#include "platform/data/reflect.h"

namespace lifetrail {
using namespace lt;
}  // namespace lifetrail
