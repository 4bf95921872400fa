#pragma once
// Overlay-internal: the inspector's ImGui window, drawn from the model inside an ImGui frame.

#include "platform/debug/inspector_model.h"

namespace lt {

/// Clicking an object in the hierarchy selects it in the model.
void DrawInspectorWindow(InspectorModel& model);

}  // namespace lt
