/*
 * Turns one finger's press and drag into a stick vector and moves the base and knob to match. A
 * press claims the stick by storing the pointer id, drags with that id update the input, and
 * lifting the finger or disabling the component releases it. The getters poll the input system
 * first, then return the stored vector.
 */
#include "platform/ui/floating_joystick.h"

#include "platform/core/game_object.h"
#include "platform/data/reflect.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace lt {

Vector2 FloatingJoystick::Read() const {
    // Reading input delivers this frame's pointer events, so the stick is never a frame behind.
    Engine::Current().GetSystem<InputSystem>().Poll();
    return _input;
}

float FloatingJoystick::Horizontal() const { return Read().x; }
float FloatingJoystick::Vertical() const { return Read().y; }
Vector2 FloatingJoystick::Direction() const { return Read(); }

void FloatingJoystick::Awake() {
    if (RectTransform* background = _background.Get()) background->gameObject().SetActive(false);
}

void FloatingJoystick::OnPointerDown(PointerEventData& data) {
    // The id must stay that of the first finger, since drags and releases are matched against it.
    if (isHeld()) return;  // a second finger on the area does not move the stick
    _pointerId = data.pointerId;
    data.useDragThreshold = false;  // the knob follows from the first pixel
    if (RectTransform* background = _background.Get()) {
        // Only x and y follow the finger; the base keeps its depth.
        background->SetPosition(Vector3(data.position, background->position().z));
        background->gameObject().SetActive(true);
    }
    // Runs after the base has moved, because OnDrag measures from the base's centre on screen.
    OnDrag(data);
}

void FloatingJoystick::OnDrag(PointerEventData& data) {
    // The event system tracks each pointer on its own, so drags from other fingers can arrive here
    // too.
    if (data.pointerId != _pointerId) return;
    RectTransform* background = _background.Get();
    if (!background) return;
    // Radius in pixels per axis, from the base's size on screen.
    const Rect base = background->ScreenRect();
    const Vector2 radius = base.size() * 0.5f;
    if (radius.x <= 0 || radius.y <= 0) return;
    // With a base 200 pixels wide centred at x = 300, a finger at 350 gives 50 / 100 = 0.5.
    Vector2 input = (data.position - base.center()) / radius;
    // The locked axis is dropped before the length is taken, so sideways drift cannot shrink the
    // other: (0.6, 2) reads 0.6 when Horizontal.
    if (_axisOptions == JoystickAxes::Horizontal) input.y = 0;
    if (_axisOptions == JoystickAxes::Vertical) input.x = 0;
    const float length = Magnitude(input);
    // Input past the dead zone is not rescaled: with a zone of 0.2, a length of 0.21 stays 0.21.
    if (length <= _deadZone) input = {0, 0};
    else if (length > 1) input /= length;
    _input = input;
    // Uses the base's own rectangle rather than its pixel size, as anchored positions are in
    // canvas units.
    if (RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(input * background->rect().size() * 0.5f * _handleRange);
}

void FloatingJoystick::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == _pointerId) Release();
}

// Shared by pointer up and OnDisable, so a stick disabled while held does not keep its last input.
void FloatingJoystick::Release() {
    _pointerId = -1;
    _input = {0, 0};
    if (RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition({0, 0});
    if (RectTransform* background = _background.Get()) background->gameObject().SetActive(false);
}

LT_REGISTER_ENUM(JoystickAxes, {"Both", JoystickAxes::Both}, {"Horizontal", JoystickAxes::Horizontal},
                 {"Vertical", JoystickAxes::Vertical});

LT_REGISTER_COMPONENT(FloatingJoystick, Component) {
    field("background", &FloatingJoystick::_background);
    field("handle", &FloatingJoystick::_handle);
    field("handleRange", &FloatingJoystick::_handleRange);
    field("deadZone", &FloatingJoystick::_deadZone);
    field("axisOptions", &FloatingJoystick::_axisOptions);
    method("EnableJoystick", &FloatingJoystick::EnableJoystick);
    method("DisableJoystick", &FloatingJoystick::DisableJoystick);
}

}  // namespace lt
