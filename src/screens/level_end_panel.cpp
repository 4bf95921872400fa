#include "screens/level_end_panel.h"

namespace lifetrail {

Ref<LevelEndPanel> LevelEndPanel::s_instance;
const bool LevelEndPanel::kInstanceReset = RegisterStaticReset([] { s_instance.Reset(); });

void LevelEndPanel::Awake() { s_instance = this; }

LT_REGISTER_COMPONENT(LevelEndPanel, Component) { field("CircleTransitionTime", &LevelEndPanel::CircleTransitionTime); }

}  // namespace lifetrail
