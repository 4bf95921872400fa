#pragma once
// FloatingJoystick: an on-screen stick whose base appears where a touch begins inside its area
// (its own rectangle, which needs a raycast-target graphic, usually a clear Image), and whose
// handle follows the finger within the base's radius until the finger lifts.
//
// Designer values:
//   background   the base, a child of the area; hidden until touched
//   handle       the knob, a child of the base, centred on it
//   handleRange  how far the knob may travel, in base radii (default 1)
//   deadZone     input shorter than this (0..1) reads as zero (default 0)
//   axisOptions  Both, or only Horizontal / Vertical
//
// Horizontal, Vertical and Direction read this frame's input (reading it first if nothing has).
// EnableJoystick / DisableJoystick only raise OnJoystickEnable / OnJoystickDisable: the stick
// stays visible and keeps working; whoever listens decides what a disabled stick means.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/data/reflect.h"
#include "platform/ui/pointer_handlers.h"

namespace lt {

class RectTransform;

enum class JoystickAxes { Both, Horizontal, Vertical };

class FloatingJoystick : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
    LT_REFLECT(FloatingJoystick);

public:
    /// -1..1 each; Direction's length is 0..1.
    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const;

    void EnableJoystick() { _onEnable.Invoke(); }
    void DisableJoystick() { _onDisable.Invoke(); }
    Event<>& OnJoystickEnable() { return _onEnable; }
    Event<>& OnJoystickDisable() { return _onDisable; }

    Ref<RectTransform> background() const { return _background; }
    void SetBackground(Ref<RectTransform> background) { _background = background; }
    Ref<RectTransform> handle() const { return _handle; }
    void SetHandle(Ref<RectTransform> handle) { _handle = handle; }
    float handleRange() const { return _handleRange; }
    void SetHandleRange(float range) { _handleRange = range < 0 ? 0 : range; }
    float deadZone() const { return _deadZone; }
    void SetDeadZone(float zone) { _deadZone = Clamp01(zone); }
    JoystickAxes axisOptions() const { return _axisOptions; }
    void SetAxisOptions(JoystickAxes axes) { _axisOptions = axes; }
    /// Held by a finger right now.
    bool isHeld() const { return _pointerId >= 0; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override { Release(); }

private:
    void Release();
    Vector2 Read() const;

    Ref<RectTransform> _background, _handle;
    float _handleRange = 1;
    float _deadZone = 0;
    JoystickAxes _axisOptions = JoystickAxes::Both;

    int _pointerId = -1;  // the finger holding it, -1 when free
    Vector2 _input{0, 0};
    Event<> _onEnable, _onDisable;
};

}  // namespace lt
