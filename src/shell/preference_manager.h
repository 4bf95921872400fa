#pragma once
// PreferenceManager: the two stored level counters, kept in the stored settings between launches.
//   "CurrentLevel"     1-based level being played, or after "next" the level to play; default 1;
//                      grows up to kMaxLevel (the level order wraps it)
//   "MaxReachedLevel"  default 1; nothing in the game writes it
// A stored counter outside 1..kMaxLevel (or not a whole number) is damage: reading it logs one
// line and stores the nearest level in range, so the game never plays or counts from it.

#include "shell/game.h"

namespace lifetrail {

class PreferenceManager {
public:
    PreferenceManager() = delete;

    static constexpr const char* kCurrentLevelKey = "CurrentLevel";
    static constexpr const char* kMaxReachedLevelKey = "MaxReachedLevel";
    /// A level a minute, day and night, for almost two years; far from the int limit, so that
    /// "next" (current + 1) can never overflow.
    static constexpr int kMaxLevel = 1'000'000;

    static int CurrentLevel();
    static int MaxReachedLevel();
    /// Stores the target, or the nearest level in 1..kMaxLevel with one line.
    static void SetCurrentLevel(int targetValue);
};

}  // namespace lifetrail
