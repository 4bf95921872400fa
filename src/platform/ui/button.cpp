/*
 * Turns pointer events into a pressed flag and clicks. Press and click each ask IsInteractable at
 * their own moment, so a button switched off in between doesn't fire.
 */
#include "platform/ui/button.h"

#include "platform/data/reflect.h"
#include "platform/ui/ui_traversal.h"

namespace lt {

bool Button::IsInteractable() const { return _interactable && isActiveAndEnabled() && GroupStateOf(*this).interactable; }

// Interactability is tested once, so a designer call that switches the button off doesn't stop the
// listeners.
void Button::Click() {
    if (!IsInteractable()) return;
    _onClickCalls.Invoke();
    _onClick.Invoke(this, "onClick");
}

void Button::OnPointerDown(PointerEventData&) { _pressed = IsInteractable(); }

void Button::OnPointerUp(PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(PointerEventData&) { Click(); }

LT_REGISTER_COMPONENT(Button, Component) {
    field("interactable", &Button::_interactable);
    field("onClick", &Button::_onClickCalls);
}

}  // namespace lt
