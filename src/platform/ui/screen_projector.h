#pragma once
// ScreenProjector: world points to screen pixels (origin bottom left), as a camera sees them.
// Cameras live in the renderer; this is the little the UI needs of one, so that waypoint
// markers work (and are tested) without it.

#include "platform/core/math.h"

namespace lt {

class ScreenProjector {
public:
    virtual ~ScreenProjector() = default;
    /// x, y in pixels; z is the distance in front of the camera (negative: behind it, where x
    /// and y come out mirrored through the screen centre).
    virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
    virtual Vector2 screenSize() const = 0;
    /// False while there is nothing to project through (no main camera yet).
    virtual bool ready() const { return true; }
};

/// Projects with a view-projection matrix (clip depth -1..1, +Z forward) onto a screen size.
class MatrixScreenProjector final : public ScreenProjector {
public:
    MatrixScreenProjector(const Matrix4x4& view, const Matrix4x4& projection, Vector2 screenSize)
        : _view(view), _viewProjection(projection * view), _screenSize(screenSize) {}
    Vector3 WorldToScreenPoint(Vector3 world) const override;
    Vector2 screenSize() const override { return _screenSize; }

private:
    Matrix4x4 _view, _viewProjection;
    Vector2 _screenSize;
};

}  // namespace lt
