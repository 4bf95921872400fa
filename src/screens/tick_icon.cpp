/*
 * Registers the one component under two types, so it is found as TickIcon or as StageTick.
 */
#include "screens/tick_icon.h"

namespace lifetrail {

void TickIcon::Awake() {
    SceneInstance<TickIcon>::Register(*this);
    SceneInstance<StageTick>::Register(*this);
}

LT_REGISTER_COMPONENT(TickIcon, Component) { field("tickObject", &TickIcon::tickObject); }

}  // namespace lifetrail
