/*
 * Ties a canvas to its RectTransform and to the UI system, and works out how many pixels one
 * canvas unit covers. Awake links the canvas into its transform, while enabling and disabling add
 * it to and take it from the UI system. The setters here store their value and then invalidate the
 * layouts. The scale is not cached: scaleFactor() computes it from the current screen size on each
 * call.
 */
#include "platform/ui/canvas.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/data/reflect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace lt {

RectTransform& Canvas::rectTransform() const {
    RectTransform* rt = AsRectTransform(&transform());
    if (!rt) throw MissingObjectError("ui: Canvas on '" + gameObject().Path() + "' needs a RectTransform (GameObject::CreateWith<RectTransform>)");
    return *rt;
}

void Canvas::Awake() {
    // rectTransform() throws when the object has none, so a misplaced canvas stops here before
    // anything is linked.
    rectTransform()._drivingCanvas = this;
    rectTransform().uiParts().canvas = this;
    Changed();
}

void Canvas::OnEnable() { UiSystem::Current().AddCanvas(*this); }

void Canvas::OnDisable() { UiSystem::Current().RemoveCanvas(*this); }

void Canvas::Changed() { RectTransform::InvalidateAllLayouts(); }

void Canvas::SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; Changed(); }
void Canvas::SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; Changed(); }
// Zero, negative and NaN factors all fail the comparison and become 1.
void Canvas::SetConstantScaleFactor(float factor) { _constantScaleFactor = factor > 0 ? factor : 1.0f; Changed(); }
void Canvas::SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; Changed(); }
void Canvas::SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = Clamp01(match); Changed(); }

Vector2 Canvas::screenSize() const { return Vector2(UiSystem::Current().screenSize()); }

float Canvas::scaleFactor() const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) return _constantScaleFactor;
    const Vector2 screen = screenSize();
    // Keeps the divisions and logarithms below defined, for instance while the screen has no size
    // yet.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float byWidth = std::log2(screen.x / _referenceResolution.x);
    const float byHeight = std::log2(screen.y / _referenceResolution.y);
    // An 800x600 reference on a 1600x600 screen gives logs 1 and 0; a match of 0.5 yields 2^0.5,
    // about 1.41.
    return std::exp2(LerpUnclamped(byWidth, byHeight, _matchWidthOrHeight));
}

LT_REGISTER_ENUM(CanvasRenderMode, {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                 {"WorldSpace", CanvasRenderMode::WorldSpace});
LT_REGISTER_ENUM(CanvasScaleMode, {"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                 {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize});

LT_REGISTER_COMPONENT(Canvas, Component) {
    field("renderMode", &Canvas::_renderMode);
    field("sortingOrder", &Canvas::_sortingOrder);
    field("scaleMode", &Canvas::_scaleMode);
    // This key holds the constant factor, not the computed result of scaleFactor().
    field("scaleFactor", &Canvas::_constantScaleFactor);
    field("referenceResolution", &Canvas::_referenceResolution);
    field("matchWidthOrHeight", &Canvas::_matchWidthOrHeight);
}

}  // namespace lt
