/*
 * Guards the stored level counters so that callers get a level from 1 to kMaxLevel. Reads go
 * through StoredLevel, which repairs a damaged value in the store, and SetCurrentLevel clamps
 * before it writes.
 */
#include "shell/preference_manager.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/stored_settings.h"

namespace lifetrail {
namespace {

std::string Range() { return "1.." + std::to_string(PreferenceManager::kMaxLevel); }

/// The stored level under `key`, 1 when absent; damage is brought back in range once, with a line.
int StoredLevel(const char* key) {
    if (!StoredSettings::HasKey(key)) return 1;
    const int stored = StoredSettings::GetInt(key, 1);
    // A value that is not an integer yields the fallback, so asking with two different fallbacks
    // exposes it: text gives 1 and then 0, while a stored 1 gives 1 both times.
    const bool whole = stored == StoredSettings::GetInt(key, 0);  // not the fallback of a non-int
    const int level = whole ? std::clamp(stored, 1, PreferenceManager::kMaxLevel) : 1;
    if (whole && level == stored) return level;
    LogError("shell: stored \"" + std::string(key) + "\"" +
             (whole ? " " + std::to_string(stored) + " is outside " + Range() : std::string(" is not a whole number")) +
             "; using " + std::to_string(level));
    // Writing the repaired level back makes the next read pass the check above, so the line is not
    // logged again. A stored 0 becomes 1.
    StoredSettings::SetInt(key, level);
    return level;
}

}  // namespace

int PreferenceManager::CurrentLevel() { return StoredLevel(kCurrentLevelKey); }

int PreferenceManager::MaxReachedLevel() { return StoredLevel(kMaxReachedLevelKey); }

void PreferenceManager::SetCurrentLevel(int targetValue) {
    const int level = std::clamp(targetValue, 1, kMaxLevel);
    if (level != targetValue)
        LogError("shell: level " + std::to_string(targetValue) + " is outside " + Range() + "; storing " + std::to_string(level));
    StoredSettings::SetInt(kCurrentLevelKey, level);
}

}  // namespace lifetrail
