#pragma once
// The choice panel: a dialogue whose answer buttons each close it and run their designer
// callback. The joystick is disabled exactly while the panel is open (the players listening to it
// stop and resume).

#include "platform/ui/floating_joystick.h"
#include "segments/condition_output.h"
#include "shell/game.h"

namespace lifetrail {

class UISelectionPanel : public Component {
    LT_REFLECT(UISelectionPanel);

public:
    void OpenDialoguePanel();
    void CloseDialoguePanel();

protected:
    void Awake() override;

private:
    Ref<GameObject> _container;        // the dialogue
    Ref<FloatingJoystick> _joystick;   // the scene's joystick, found on creation
};

class UISelectionButton : public ConditionOutput {
    LT_REFLECT(UISelectionButton);

public:
    /// Closes the panel, then runs the designer callback.
    void InvokeCallback();

protected:
    void Awake() override;

private:
    Ref<UISelectionPanel> _uiSelectionPanel;
};

}  // namespace lifetrail
