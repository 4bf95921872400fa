#pragma once
// LevelOrderSource: where a scene system takes a level order fetched while the game runs (the
// remote configuration, which lives in the services above the shell and registers itself).

#include <vector>

#include "shell/scene_instance.h"

namespace lifetrail {

class LevelOrderSource {
public:
    static constexpr InstanceRule kInstanceRule = InstanceRule::LastKept;
    virtual ~LevelOrderSource() = default;
    virtual const std::vector<int>& FetchedLevelOrder() const = 0;
};

}  // namespace lifetrail
