/*
 * Keeps no copy of the counters: each call goes straight to the stored settings, with no range
 * check on the value.
 */
#include "shell/preference_manager.h"

#include "platform/storage/stored_settings.h"

namespace lifetrail {

int PreferenceManager::CurrentLevel() { return StoredSettings::GetInt(kCurrentLevelKey, 1); }

int PreferenceManager::MaxReachedLevel() { return StoredSettings::GetInt(kMaxReachedLevelKey, 1); }

void PreferenceManager::SetCurrentLevel(int targetValue) { StoredSettings::SetInt(kCurrentLevelKey, targetValue); }

}  // namespace lifetrail
