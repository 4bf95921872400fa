#pragma once
// Walks a canvas's elements in draw order: parents before children, earlier siblings (and their
// subtrees) before later ones, so later means on top. Inactive objects, disabled nested canvases
// and their subtrees are skipped, and so is a subtree under a plain Transform (UI elements are
// made with RectTransforms). The renderer and the event system share it so that what is
// drawn on top is what is hit first.

#include <functional>

#include "platform/core/rect.h"

namespace lt {

class Canvas;
class Component;
class Graphic;

struct UiNodeState {
    float alpha = 1;            // product of the CanvasGroup alphas above
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;       // whether clip applies
    Rect clip;                  // screen pixels
};

/// Calls visit for every enabled graphic under the canvas, with the running draw index.
void ForEachGraphic(Canvas& canvas, const std::function<void(Graphic& graphic, const UiNodeState& state, int drawIndex)>& visit);

/// The CanvasGroup state of an element, from its ancestors (for a button's interactability).
UiNodeState GroupStateOf(const Component& element);

}  // namespace lt
