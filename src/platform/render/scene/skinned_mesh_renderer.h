#pragma once
// SkinnedMeshRenderer: draws a mesh moved by its blend-shape weights, in the mesh's shape order,
// and is the one place those weights live. 100 is a shape's full offset; the editor's 0..100
// slider does not bound what code sets, so a weight past 100 (or below 0) moves further. The
// morph is applied on the CPU and uploaded only when a weight changed. Bones are not supported:
// the mesh follows the object's transform.

#include <memory>
#include <vector>

#include "platform/data/reflect.h"
#include "platform/render/scene/mesh.h"
#include "platform/render/scene/renderer.h"

namespace lt {

class SkinnedMeshRenderer : public Renderer {
    LT_REFLECT(SkinnedMeshRenderer);

public:
    std::shared_ptr<Mesh> sharedMesh() const { return _sharedMesh; }
    /// Resets every weight to 0.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// Kept as given; an index the mesh lacks logs an error and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    /// 0 for an index the mesh lacks.
    float GetBlendShapeWeight(int index) const;

    Bounds bounds() const override;
    void Render(const DrawContext& context) override;

protected:
    /// Sizes the weights for the mesh a scene file or Instantiate gave, keeping the file's
    /// "blendShapeWeights" (in shape order).
    void Awake() override;

private:
    std::shared_ptr<Mesh> _sharedMesh;
    std::vector<float> _weights;
    Mesh _morphed;             // what is drawn: the shared mesh moved by the weights
    bool _morphStale = true;
};

}  // namespace lt
