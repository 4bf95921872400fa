#pragma once
// LifePoint: the lives of a segment's player, in the player's hierarchy. Designer callbacks call
// LoseLifePoint when the player fails a task: while lives remain the designer callback runs
// (usually Segment::RestartSegment); at zero the revive panel offers a rewarded advertisement,
// whose outcome comes back through TaskOnRewardedSuccess / TaskOnRewardedFail. Losses while that
// offer is undecided are ignored (with one log line): they would otherwise drop the count below
// zero and restart the stage under the open panel. After a restart the
// controller calls ShowLifePoint: the icon over the character blinks _flashCount times (player
// paused meanwhile), grows and shrinks away, and keeps its world rotation throughout.

#include "platform/ui/text.h"
#include "segments/condition_output.h"
#include "segments/life_report.h"
#include "segments/stage_player.h"
#include "services/ads/ad_requests.h"

namespace lifetrail {

class LifePoint : public ConditionOutput, public StageLives, public ReviveRequester {
    LT_REFLECT(LifePoint);

public:
    int LifeCount = 1;  // lives left; carried over by a segment restart

    void LoseLifePoint();
    void ShowLifePoint() override;
    int LivesLeft() const override { return LifeCount; }
    void CarryLives(int count) override { LifeCount = count; }
    /// The revive advertisement paid out: one life, and on as after an ordinary loss.
    void TaskOnRewardedSuccess() override;
    /// The revive was refused or the advertisement closed without reward: the stage fails.
    void TaskOnRewardedFail() override;

protected:
    void Awake() override;

private:
    Routine FreezeRotation();
    Routine Blink();

    int _flashCount = 3;
    float _flashInterval = 0.2f;
    Asset<LifeReportSO> _lifeReportSO;
    Asset<LifeReport> _lifeReport;

    // Found on creation.
    Ref<StagePlayer> _playerMovement;  // whichever movement steers the character
    Ref<GameObject> _spriteObject;
    Ref<Text> _lifeCountText;
    Quaternion _initialRotation{1, 0, 0, 0};
    RoutineHandle _freezeRotationRoutine;
    bool _reviveOfferPending = false;  // the revive panel was shown and no outcome has come back
};

}  // namespace lifetrail
