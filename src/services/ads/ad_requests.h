#pragma once
// What the ads need of the game above them, as narrow interfaces the game fills in: an
// interstitial pauses and resumes the gameplay; a revive goes back to the lives that asked for
// it; a special level refused goes on to the next ordinary one.

#include "shell/scene_instance.h"

namespace lifetrail {

/// The scene's gameplay as an interstitial holds it (the segment controller: its current player).
class GameplayPause {
public:
    virtual ~GameplayPause() = default;
    virtual void PauseGameplay() = 0;
    virtual void ResumeGameplay() = 0;
};

/// The lives that asked for a revive (a LifePoint at zero lives).
class ReviveRequester {
public:
    virtual ~ReviveRequester() = default;
    virtual void TaskOnRewardedSuccess() = 0;
    virtual void TaskOnRewardedFail() = 0;
};

/// The map's special-level offer.
class SpecialLevelOffer {
public:
    virtual ~SpecialLevelOffer() = default;
    /// The offer was refused: on to the next ordinary level.
    virtual void SkipNextScene() = 0;
};

}  // namespace lifetrail
