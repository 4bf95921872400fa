/*
 * Shared workings of the renderers: registering with the render system while enabled, handing out
 * private material copies, and queueing draws. DrawMesh uploads the mesh, merges the property
 * values once and issues one draw per material; DrawWorldGeometry feeds it geometry rebuilt around
 * an anchor.
 */
#include "platform/render/scene/renderer.h"

#include <algorithm>

#include "platform/render/scene/render_system.h"

namespace lt {

Vector3 DrawContext::TowardsCamera(Vector3 point) const {
    // An orthographic view has one direction for all points. In perspective, a point at the camera
    // itself has no direction, and the zero vector falls back to the same one.
    if (orthographic) return cameraRotation * vec3::back;
    const Vector3 towards = Normalize(cameraPosition - point);
    return towards == vec3::zero ? cameraRotation * vec3::back : towards;
}

Renderer::Renderer(std::shared_ptr<Material> defaultMaterial) {
    if (defaultMaterial) SetSharedMaterial(std::move(defaultMaterial));
}

void Renderer::OnEnable() { RenderSystem::Current().AddRenderer(*this); }
void Renderer::OnDisable() { RenderSystem::Current().RemoveRenderer(*this); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownCopies.clear();
}

Material& Renderer::OwnCopy(size_t index) {
    // A slot counts as owned when its pointer is in _ownCopies. Otherwise the copy replaces the
    // shared material in the slot, so later draws use it; a null slot gets a default material.
    if (std::find(_ownCopies.begin(), _ownCopies.end(), _materials[index].get()) == _ownCopies.end()) {
        auto copy = _materials[index] ? std::make_shared<Material>(*_materials[index]) : std::make_shared<Material>();
        copy->name += " (Instance)";
        _materials[index] = std::move(copy);
        _ownCopies.push_back(_materials[index].get());
    }
    return *_materials[index];
}

Material& Renderer::material() {
    // Leaves one null slot, which OwnCopy then fills.
    if (_materials.empty()) SetSharedMaterial(nullptr);
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> own;
    for (size_t i = 0; i < _materials.size(); ++i) own.push_back(&OwnCopy(i));
    return own;
}

void Renderer::DrawMesh(const DrawContext& context, const Mesh& mesh, const Matrix4x4& model,
                        const ShaderProperties* overrides) const {
    if (_materials.empty()) return;
    const gpu::MeshHandle handle = mesh.Upload(context.gpu);
    if (!handle) return;
    // Scratch kept from draw to draw (the device copies what it is given), so a steady frame's
    // draws allocate nothing.
    static thread_local gpu::MaterialProperties values;
    static thread_local gpu::Material resolved;
    values.Clear();
    _block.ResolveInto(context.gpu, values);
    // Resolved after the block into the same values, so overrides win where both set a property.
    if (overrides) overrides->ResolveInto(context.gpu, values);
    for (const auto& material : _materials) {
        if (!material) continue;
        material->ResolveInto(context.gpu, resolved);
        context.gpu->device.Draw(handle, resolved, model, values.Entries().empty() ? nullptr : &values);
    }
}

void Renderer::DrawWorldGeometry(const DrawContext& context, Mesh& scratch, gpu::MeshData geometry,
                                 Vector3 anchor) const {
    // The model matrix adds the anchor back: x = 12 with the anchor at 10 is stored as 2 and drawn
    // at 12.
    for (Vector3& p : geometry.positions) p -= anchor;
    if (scratch.SetData(std::move(geometry))) DrawMesh(context, scratch, TRS(anchor, Identity(), vec3::one));
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld) {
    Bounds world(MultiplyPoint(localToWorld, local.center), vec3::zero);
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks the side on one axis: 5 (binary 101) gives +x, -y,
        // +z. All eight are needed because a rotation can make any of them the outermost.
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        world.Encapsulate(MultiplyPoint(localToWorld, local.center + local.extents * sign));
    }
    return world;
}

}  // namespace lt
