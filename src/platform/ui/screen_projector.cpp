#include "platform/ui/screen_projector.h"

#include <cmath>

namespace lt {

Vector3 MatrixScreenProjector::WorldToScreenPoint(Vector3 world) const {
    const Vector4 clip = _viewProjection * Vector4(world, 1);
    const float depth = MultiplyPoint(_view, world).z;
    // Behind the camera w is negative and the point comes out mirrored, as a camera's does.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vector2 ndc(clip.x / w, clip.y / w);
    return {(ndc.x * 0.5f + 0.5f) * _screenSize.x, (ndc.y * 0.5f + 0.5f) * _screenSize.y, depth};
}

}  // namespace lt
