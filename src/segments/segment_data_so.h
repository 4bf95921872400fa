#pragma once
// SegmentDataSO: the authored data of one life stage, a shared data asset.

#include <string>

#include "shell/game.h"

namespace lifetrail {

struct SegmentDataSO {
    enum class AfterLifeType { Heaven = 0, Hell = 1 };

    int CharacterAge = 0;            // years, at this stage
    std::string CharacterSprite;     // content path of the portrait
    std::string SegmentObjective;    // the objective text
    AfterLifeType AfterLife = AfterLifeType::Heaven;  // where a life ending here goes
    std::string Ghost;               // content path of the ghost's template
};

}  // namespace lifetrail
