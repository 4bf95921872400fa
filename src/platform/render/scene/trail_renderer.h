#pragma once
// TrailRenderer: a camera-facing ribbon behind its moving object. A point is added after each
// frame once the object has moved minVertexDistance from the last one, and each point fades out
// `time` scaled seconds after it was added; width and colour run from the object (start) to the
// oldest point (end), by age.

#include <vector>

#include "platform/data/reflect.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/renderer.h"
#include "platform/render/scene/strip_mesh.h"

namespace lt {

class TrailRenderer : public Renderer {
    LT_REFLECT(TrailRenderer);

public:
    TrailRenderer();

    float time = 5;                  // seconds a point lasts
    float minVertexDistance = 0.1f;  // world units between points
    bool emitting = true;            // false: no new points; the old ones still fade
    StripStyle style;

    /// Removes every point.
    void Clear() { _points.clear(); }
    /// The kept points, oldest first (the object's current position is drawn after them).
    int positionCount() const { return static_cast<int>(_points.size()); }
    /// The origin for an index out of range.
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void Render(const DrawContext& context) override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> _points;
    Mesh _strip;
};

}  // namespace lt
