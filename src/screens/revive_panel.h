#pragma once
// RevivePanel: offered when a segment's player has lost its last life. The revive button asks the
// rewarded-ad manager for a revive advertisement; the reject button, shown only after a delay,
// fails the stage. Either button closes the panel; the ad's outcome reaches the lives through the
// ad manager, not through this panel.

#include "platform/ui/button.h"
#include "player/player_requests.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lifetrail {

class RevivePanel : public Component, public ReviveOffer {
    LT_REFLECT(RevivePanel);

public:
    /// Grows the panel in after _showDelay; the reject button follows _rejectButtonDelay later.
    void ShowRevivePanel(LifePoint& lifePoint) override;
    void TaskOnReviveButton();
    void TaskOnRejectButton();

protected:
    void Start() override;

private:
    Routine WaitAndShowRejectButton();

    Ref<GameObject> _container;
    Ref<Button> _reviveButton;
    Ref<Button> _rejectButton;
    float _showDelay = 0.7f;
    float _rejectButtonDelay = 3.5f;
    Ref<LifePoint> _lifePoint;  // the lives that asked for the panel
    UiEvent::ListenerId _rejectListener = 0;
};

}  // namespace lifetrail
