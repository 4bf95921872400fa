#pragma once
// Checks the events one level sent, in the order the game's analytics catalogue gives them:
//   progression Start "Level_NNN"; the end screen's level start (design, "level_start", tag event);
//   per stage: "segment_start" and its tag event, then lives lost and ends ("segment_complete",
//   "segment_duration" with their tag events) until the stage is completed;
//   the next button's level completion with the next level number (design, "level_completed",
//   tag event); progression Complete "Level_NNN".
// Ads, attribution and the social service are not part of it and are passed over, and so are
// the stages' design events (the progression service refuses ids that long).

#include <string>
#include <vector>

#include "playthrough_run.h"

namespace lt::app::test {

/// Reads the level's events from `next` on (the first progression Start after it) and leaves
/// `next` after them. Empty when they are as they must be; otherwise what is wrong, with the
/// events read.
std::string CheckLevelEvents(const std::vector<SentEvent>& sent, size_t& next, const LevelSeen& level, int currentLevel);

}  // namespace lt::app::test
