#pragma once
// PreferenceManager: the two stored level counters, kept in the stored settings between launches.
//   "CurrentLevel"     1-based level being played, or after "next" the level to play; default 1;
//                      grows without bound (the level order wraps it)
//   "MaxReachedLevel"  default 1; nothing in the game writes it

#include "shell/game.h"

namespace lifetrail {

class PreferenceManager {
public:
    PreferenceManager() = delete;

    static constexpr const char* kCurrentLevelKey = "CurrentLevel";
    static constexpr const char* kMaxReachedLevelKey = "MaxReachedLevel";

    static int CurrentLevel();
    static int MaxReachedLevel();
    static void SetCurrentLevel(int targetValue);
};

}  // namespace lifetrail
