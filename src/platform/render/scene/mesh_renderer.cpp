/*
 * Draws the mesh named by the MeshFilter on the same object. Both methods look the filter up on
 * every call, so a filter or mesh swapped at run time counts from the next call.
 */
#include "platform/render/scene/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/data/reflect.h"

namespace lt {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Bounds(transform().position(), vec3::zero);
    return TransformBounds(filter->sharedMesh->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::Render(const DrawContext& context) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Having no filter or no mesh is a normal state: nothing is drawn and nothing is logged.
    if (filter && filter->sharedMesh) DrawMesh(context, *filter->sharedMesh, transform().localToWorldMatrix());
}

LT_REGISTER_COMPONENT(MeshFilter, Component) { field("sharedMesh", &MeshFilter::sharedMesh); }

LT_REGISTER_COMPONENT(MeshRenderer, Component) { field<Renderer::MaterialList>("materials", &MeshRenderer::_materials); }

}  // namespace lt
