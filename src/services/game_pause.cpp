/*
 * Keeps the held reasons in a set and recomputes the time scale from it after each Hold or
 * Release.
 */
#include "services/game_pause.h"

#include <set>

namespace lifetrail {
namespace {
// A set, not a counter: holding the same reason twice is undone by one Release.
std::set<PauseReason> s_held;
[[maybe_unused]] const bool kPauseReset = RegisterStaticReset([] { s_held.clear(); });

void ApplyTimeScale() { Time::SetTimeScale(s_held.empty() ? 1.0f : 0.0f); }
}  // namespace

void GamePause::Hold(PauseReason reason) {
    s_held.insert(reason);
    ApplyTimeScale();
}

void GamePause::Release(PauseReason reason) {
    s_held.erase(reason);
    ApplyTimeScale();
}

bool GamePause::IsHeld(PauseReason reason) { return s_held.contains(reason); }

bool GamePause::IsPaused() { return !s_held.empty(); }

}  // namespace lifetrail
