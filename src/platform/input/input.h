#pragma once
// Input: pointer and touch state, read once per frame from the current source.
//
// When it is read: at the first query of a frame (Input::..., or anything calling
// InputSystem::Poll), or else in the input system's frame update, so that every frame's events
// are read in that frame and in order. Frame listeners (the UI's event system) run right after
// the read, so components see this frame's input and what the UI made of it.
//
// Pointers: the mouse and every finger. The primary pointer is the one that went down while no
// other was held; Input::GetPointer* and pointerPosition() follow it (mouse = touch). With
// multi-touch off (the default is on) every other finger is ignored, also by frame listeners.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/live_input_source.h"

namespace lt {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class InputSystem final : public EngineSystem {
public:
    static constexpr int kOrder = -1000;  // before every other frame update
    using FrameListener = std::function<void(const std::vector<PointerEvent>& frameEvents)>;

    InputSystem();

    /// Reads the source unless this frame's input was read already.
    void Poll();
    void FrameUpdate(float, float) override { Poll(); }

    /// Replaces the source (a script for autoplay and tests); the pointers held so far are let go.
    void SetSource(std::unique_ptr<InputSource> source);
    InputSource& source() { return *_source; }
    /// The window's source, fed by the app; null when another source was set.
    LiveInputSource* live() { return dynamic_cast<LiveInputSource*>(_source.get()); }

    /// Called after each read with the frame's events (possibly none). Listeners live as long as
    /// the engine.
    void AddFrameListener(FrameListener listener) { _listeners.push_back(std::move(listener)); }

    bool multiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool on);

    // ---- This frame's state (read it through Input) ----
    bool primaryDown() const { return _primaryDown; }
    bool primaryHeld() const { return _primaryId >= 0; }
    bool primaryUp() const { return _primaryUp; }
    Vector2 primaryPosition() const { return _primaryPosition; }
    /// Touches held this frame plus those that ended in it.
    const std::vector<Touch>& touches() const { return _touches; }
    const std::vector<PointerEvent>& frameEvents() const { return _frameEvents; }

private:
    void BeginFrameState();
    void Apply(const PointerEvent& event);
    Touch* FindTouch(int id);

    std::unique_ptr<InputSource> _source;
    std::vector<FrameListener> _listeners;
    std::vector<PointerEvent> _polled, _frameEvents;
    std::vector<Touch> _touches;
    uint64_t _polledFrame = UINT64_MAX;
    bool _multiTouch = true;
    int _primaryId = -1;  // -1: no pointer held
    bool _primaryDown = false, _primaryUp = false;
    Vector2 _primaryPosition{0, 0};
};

/// The current engine's input, read as a whole.
class Input {
public:
    /// The primary pointer went down / is held / went up this frame.
    static bool GetPointerDown() { return Read().primaryDown(); }
    static bool GetPointer() { return Read().primaryHeld(); }
    static bool GetPointerUp() { return Read().primaryUp(); }
    /// Where the primary pointer is, or was last.
    static Vector2 pointerPosition() { return Read().primaryPosition(); }

    static int touchCount() { return static_cast<int>(Read().touches().size()); }
    /// The touch at index (0..touchCount-1); out of range logs an error and gives an empty touch.
    static Touch GetTouch(int index);

    static bool multiTouchEnabled() { return System().multiTouchEnabled(); }
    static void SetMultiTouchEnabled(bool on) { System().SetMultiTouchEnabled(on); }

    static InputSystem& System() { return Engine::Current().GetSystem<InputSystem>(); }

private:
    static InputSystem& Read() {
        InputSystem& system = System();
        system.Poll();
        return system;
    }
};

}  // namespace lt
