#pragma once
// MeshFilter names the mesh of its object; MeshRenderer draws it with the object's transform.

#include <memory>

#include "platform/core/component.h"
#include "platform/data/reflect.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/renderer.h"

namespace lt {

class MeshFilter : public Component {
    LT_REFLECT(MeshFilter);

public:
    std::shared_ptr<Mesh> sharedMesh;  // null: nothing to draw
};

class MeshRenderer : public Renderer {
    LT_REFLECT(MeshRenderer);

public:
    /// Local bounds of the filter's mesh in the world; a point at the object without a mesh.
    Bounds bounds() const override;
    void Render(const DrawContext& context) override;
};

}  // namespace lt
