#pragma once
// WaypointIndicator: while enabled, shows a marker on a screen-space canvas for a world object:
// over the object when it is on screen, else at the screen edge (inset by edgeMargin pixels) on
// the side of the object, turned to point at it. Disabling the component hides the marker.
//
// Designer values:
//   target      the object marked (default: this component's own object)
//   offset      world offset from the target's position (above a gate, say)
//   marker      the UI element to move; when unset, a 64 x 64 image is made on the top-most
//               screen-space canvas the first time the indicator is enabled
//   edgeMargin  pixels kept between an edge marker and the screen border (default 60)
//   clearTop    fraction of the screen's height at the top that the marker stays under (a
//               panel's band, say; default 0): a marker that would reach into it sits just below
//
// The marker's rotation is 0 over the object; at an edge its +Y (where marker art points)
// turns towards the object. Projection: the UI system's world projector (the main camera) unless
// one is given here.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/data/reflect.h"

namespace lt {

class RectTransform;
class ScreenProjector;
class Transform;

class WaypointIndicator : public Component {
    LT_REFLECT(WaypointIndicator);

public:
    Ref<Transform> target() const { return _target; }
    void SetTarget(Ref<Transform> target) { _target = target; }
    Vector3 offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }
    Ref<RectTransform> marker() const { return _marker; }
    void SetMarker(Ref<RectTransform> marker) { _marker = marker; }
    float edgeMargin() const { return _edgeMargin; }
    void SetEdgeMargin(float pixels) { _edgeMargin = pixels < 0 ? 0 : pixels; }
    float clearTop() const { return _clearTop; }
    void SetClearTop(float fraction) { _clearTop = Clamp01(fraction); }
    void SetProjector(std::shared_ptr<const ScreenProjector> projector) { _projector = std::move(projector); }

    /// Whether the last placement found the object on screen.
    bool isOnScreen() const { return _onScreen; }
    /// Places the marker now (it is placed every LateUpdate while enabled).
    void Place();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Place(); }

private:
    RectTransform* EnsureMarker();

    Ref<Transform> _target;
    Vector3 _offset{0, 0, 0};
    Ref<RectTransform> _marker;
    float _edgeMargin = 60;
    float _clearTop = 0;
    std::shared_ptr<const ScreenProjector> _projector;
    bool _onScreen = false;
    bool _reportedNoCanvas = false;
};

}  // namespace lt
