/*
 * Formats the stored level once in Start, 7 becoming "#7", so a later change isn't picked up.
 */
#include "screens/level_counter_ui.h"

#include <string>

#include "shell/preference_manager.h"

namespace lifetrail {

void LevelCounterUI::Start() { _currentLevelText->SetText("#" + std::to_string(PreferenceManager::CurrentLevel())); }

LT_REGISTER_COMPONENT(LevelCounterUI, Component) { field("_currentLevelText", &LevelCounterUI::_currentLevelText); }

}  // namespace lifetrail
