#pragma once
// Button: calls its onClick listeners when clicked while interactable. A button that is not
// interactable (itself, or through a CanvasGroup above it) still takes the click from what lies
// under it, and does nothing with it. Its object needs a raycast-target graphic (or a child with
// one) to be hit.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/data/designer_callback.h"
#include "platform/data/reflect.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_event.h"

namespace lt {

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
    LT_REFLECT(Button);

public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    /// Interactable, active and enabled, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    /// Held down by a pointer right now.
    bool isPressed() const { return _pressed; }

    /// Listeners added in code; they run after the designer's calls.
    UiEvent& onClick() { return _onClick; }
    /// What a click does, when interactable: the designer's calls (the "onClick" field), then the
    /// listeners.
    void Click();
    /// Raised by every click that Click acts on, after the button's own calls (a click sound).
    /// A new engine clears it.
    static Event<>& anyClicked();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
    DesignerCallback _onClickCalls;
    UiEvent _onClick;
};

}  // namespace lt
