/*
 * Turns delivered pointer events into a held flag and clicks, with pointer clicks and direct calls
 * sharing one path through Click.
 */
#include "platform/ui/button.h"

#include "platform/core/static_reset.h"
#include "platform/data/reflect.h"
#include "platform/ui/ui_traversal.h"

namespace lt {
namespace {

Event<> s_anyClicked;
[[maybe_unused]] const bool kReset = RegisterStaticReset([] { s_anyClicked.Clear(); });

}  // namespace

Event<>& Button::anyClicked() { return s_anyClicked; }

bool Button::IsInteractable() const { return _interactable && isActiveAndEnabled() && GroupStateOf(*this).interactable; }

void Button::Click() {
    // Tested afresh rather than taken from _pressed, since the button can be locked between press
    // and release.
    if (!IsInteractable()) return;
    _onClickCalls.Invoke();
    _onClick.Invoke(this, "onClick");
    s_anyClicked.Invoke();
}

// Sampled once per press: locking the button while held leaves _pressed true until pointer up or
// OnDisable.
void Button::OnPointerDown(PointerEventData&) { _pressed = IsInteractable(); }

void Button::OnPointerUp(PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(PointerEventData&) { Click(); }

LT_REGISTER_COMPONENT(Button, Component) {
    field("interactable", &Button::_interactable);
    field("onClick", &Button::_onClickCalls);
}

}  // namespace lt
