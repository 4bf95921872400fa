/*
 * Opens and closes a choice dialogue and pairs each change with the joystick: opening disables it,
 * closing enables it. Each answer button listens to its own click, closes the panel and then fires
 * the callback inherited from ConditionOutput.
 */
#include "screens/ui_selection_panel.h"

#include "platform/ui/button.h"
#include "shell/scene_instance.h"

namespace lifetrail {

// Looked up once, so the joystick has to be in the scene by the time this runs.
void UISelectionPanel::Awake() { _joystick = FindFirstObjectByType<FloatingJoystick>(); }

void UISelectionPanel::OpenDialoguePanel() {
    Required(_joystick.Get(), *this, "FloatingJoystick").DisableJoystick();
    _container->SetActive(true);
}

void UISelectionPanel::CloseDialoguePanel() {
    Required(_joystick.Get(), *this, "FloatingJoystick").EnableJoystick();
    _container->SetActive(false);
}

void UISelectionButton::Awake() {
    Ref<UISelectionButton> self = this;
    Required(GetComponent<Button>(), *this, "Button on the choice button").onClick().AddListener([self] {
        if (self) self->InvokeCallback();
    });
}

void UISelectionButton::InvokeCallback() {
    // Closing comes first, so the joystick is enabled again when the callback runs, and a callback
    // that opens the panel anew leaves it open.
    _uiSelectionPanel->CloseDialoguePanel();
    FireCallback();
}

LT_REGISTER_COMPONENT(UISelectionPanel, Component) {
    field("_container", &UISelectionPanel::_container).doc("the dialogue");
    method("OpenDialoguePanel", &UISelectionPanel::OpenDialoguePanel);
    method("CloseDialoguePanel", &UISelectionPanel::CloseDialoguePanel);
}

LT_REGISTER_COMPONENT(UISelectionButton, ConditionOutput) {
    field("_uiSelectionPanel", &UISelectionButton::_uiSelectionPanel);
    method("InvokeCallback", &UISelectionButton::InvokeCallback);
}

}  // namespace lifetrail
