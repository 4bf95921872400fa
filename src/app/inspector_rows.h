#pragma once
// The in-game inspector of a windowed run (F1), with the game's rows: the current segment and its
// player's lives.

#include <memory>

#include "platform/debug/inspector_overlay.h"

namespace lt::app {

/// Call once the window is open. Null, after one error line, when the overlay cannot start: the
/// run goes on without it.
std::unique_ptr<InspectorOverlay> OpenInspector();

}  // namespace lt::app
