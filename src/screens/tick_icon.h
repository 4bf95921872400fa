#pragma once
// TickIcon: the tick mark that tells a finished stage. A segment shows it when its next stage
// slides in; the segment information panel hides it again. A level scene holds one.

#include "segments/stage_screens.h"
#include "shell/game.h"

namespace lifetrail {

class TickIcon : public Component, public StageTick {
    LT_REFLECT(TickIcon);

public:
    /// The last TickIcon created; null before one is.
    static Ref<TickIcon> Instance() { return s_instance; }

    Ref<GameObject> tickObject;  // designer-set: the tick mark

    void ShowTick() override { tickObject->SetActive(true); }

protected:
    void Awake() override;

private:
    static Ref<TickIcon> s_instance;
    static const bool kInstanceReset;  // a new engine starts without one
};

}  // namespace lifetrail
