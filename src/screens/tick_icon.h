#pragma once
// TickIcon: the tick mark that tells a finished stage. A segment shows it when its next stage
// slides in; the segment information panel hides it again. A level scene holds one.

#include "segments/stage_screens.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class TickIcon : public Component, public StageTick {
    LT_REFLECT(TickIcon);

public:
    /// The last TickIcon created counts.
    static constexpr InstanceRule kInstanceRule = InstanceRule::LastKept;

    Ref<GameObject> tickObject;  // designer-set: the tick mark

    void ShowTick() override { tickObject->SetActive(true); }

protected:
    void Awake() override;

private:
};

}  // namespace lifetrail
