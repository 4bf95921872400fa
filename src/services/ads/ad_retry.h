#pragma once
// Back-off between failed ad loads: 2^min(6, attempt) seconds of game time (2, 4, ... 64, 64).
// Loading never gives up.

#include <algorithm>

namespace lifetrail {

inline float AdRetryDelaySeconds(int retryAttempt) { return static_cast<float>(1 << std::clamp(retryAttempt, 0, 6)); }

}  // namespace lifetrail
