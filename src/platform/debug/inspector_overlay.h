#pragma once
// InspectorOverlay: the in-game inspector over the program's window, drawn with Dear ImGui on the
// window's OpenGL context. F1 shows and hides it; while it shows, the mouse and keyboard events
// it wants (those over its window) stay with it and the rest reach the game. Its content is an
// InspectorModel, refreshed on every drawn frame.
//
//   auto inspector = InspectorOverlay::Open(rows, error);      // after the window device exists
//   PumpWindowEvents(input, inspector.get());                  // every frame
//   ... engine step, scene and UI drawing ...
//   inspector->Draw(engine);                                   // before Present
//
// One overlay at a time; destroy it before the window.

#include <memory>
#include <string>

#include "platform/debug/inspector_model.h"
#include "platform/input/window_events.h"

namespace lt {

class InspectorOverlay final : public WindowEventFilter {
public:
    /// Null with `error` when no window's GL context is current on this thread.
    static std::unique_ptr<InspectorOverlay> Open(InspectorRowsHook programRows, std::string& error);
    ~InspectorOverlay() override;

    bool visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    InspectorModel& model() { return _model; }

    /// F1 toggles (it never reaches the game); while visible ImGui sees every event first.
    bool Consume(const void* sdlEvent) override;
    /// Refreshes the model and draws the inspector into the bound (window) framebuffer; nothing
    /// while hidden.
    void Draw(Engine& engine);

private:
    explicit InspectorOverlay(InspectorRowsHook programRows) : _model(std::move(programRows)) {}

    InspectorModel _model;
    bool _visible = false;
};

}  // namespace lt
