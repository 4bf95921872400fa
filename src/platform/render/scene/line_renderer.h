#pragma once
// LineRenderer: a camera-facing ribbon through its positions, in world space or (useWorldSpace
// false) in the object's space.

#include <vector>

#include "platform/data/reflect.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/renderer.h"
#include "platform/render/scene/strip_mesh.h"

namespace lt {

class LineRenderer : public Renderer {
    LT_REFLECT(LineRenderer);

public:
    LineRenderer();

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    StripStyle style;  // width and colour from the first position to the last

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }
    /// An index out of range logs an error and changes nothing.
    void SetPosition(int index, Vector3 position);

    Bounds bounds() const override;
    void Render(const DrawContext& context) override;

private:
    std::vector<Vector3> WorldPositions() const;
    Mesh _strip;
};

}  // namespace lt
