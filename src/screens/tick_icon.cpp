#include "screens/tick_icon.h"

namespace lifetrail {

Ref<TickIcon> TickIcon::s_instance;
const bool TickIcon::kInstanceReset = RegisterStaticReset([] { s_instance.Reset(); });

void TickIcon::Awake() {
    s_instance = this;
    SceneInstance<StageTick>::Register(*this);
}

LT_REGISTER_COMPONENT(TickIcon, Component) { field("tickObject", &TickIcon::tickObject); }

}  // namespace lifetrail
