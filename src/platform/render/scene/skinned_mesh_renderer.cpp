/*
 * Draws its own morphed copy of a shared mesh. The setters only change _weights and raise
 * _morphStale; the next Render rebuilds _morphed and lowers the flag, so several changes between
 * draws cost one morph. The flag starts raised, which makes the first draw fill the copy.
 */
#include "platform/render/scene/skinned_mesh_renderer.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/reflect.h"

namespace lt {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    // assign rather than resize: the old weights belong to the previous mesh's shapes and must not
    // carry over.
    _weights.assign(_sharedMesh ? _sharedMesh->blendShapeCount() : 0, 0.0f);
    _morphStale = true;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= static_cast<int>(_weights.size())) {
        LogError("render: SkinnedMeshRenderer on '" + gameObject().Path() + "': no blend shape " +
                 std::to_string(index) + " (the mesh has " + std::to_string(_weights.size()) + ")");
        return;
    }
    _weights[index] = weight;
    _morphStale = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[index] : 0.0f;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!_sharedMesh) return Bounds(transform().position(), vec3::zero);
    // While stale, _morphed still holds the previous shape or nothing, so the unmorphed mesh's
    // bounds stand in until Render.
    const Bounds& local = _morphStale ? _sharedMesh->bounds() : _morphed.bounds();
    return TransformBounds(local, transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::Render(const DrawContext& context) {
    if (!_sharedMesh) return;
    if (_morphStale) {
        _morphed.SetData(_sharedMesh->Morphed(_weights));
        _morphStale = false;
    }
    DrawMesh(context, _morphed, transform().localToWorldMatrix());
}

// A file giving three weights for a two-shape mesh loses the third.
void SkinnedMeshRenderer::Awake() {
    // The file's weights stand (a grown-in shape starts at 100); shapes it left out start at 0.
    _weights.resize(_sharedMesh ? _sharedMesh->blendShapeCount() : 0, 0.0f);
}

LT_REGISTER_COMPONENT(SkinnedMeshRenderer, Component) {
    field<Renderer::MaterialList>("materials", &SkinnedMeshRenderer::_materials);
    field("sharedMesh", &SkinnedMeshRenderer::_sharedMesh);
    field("blendShapeWeights", &SkinnedMeshRenderer::_weights);
}

}  // namespace lt
