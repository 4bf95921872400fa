#pragma once
// Renderer: the base of everything a camera draws. It holds the shared materials (each drawn over
// the same geometry), this renderer's own material copies once material() was asked for, and a
// property block whose values win over the materials' for this renderer alone.

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/scene/gpu_context.h"
#include "platform/render/scene/material.h"
#include "platform/render/scene/mesh.h"

namespace lt {

/// One camera's pass, as renderers see it.
struct DrawContext {
    std::shared_ptr<GpuContext> gpu;
    Vector3 cameraPosition;
    Quaternion cameraRotation;
    bool orthographic = false;

    /// The unit direction from a point towards the camera.
    Vector3 TowardsCamera(Vector3 point) const;
};

class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    // ---- Materials ----
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    /// Replaces every material, dropping this renderer's copies.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first material (null when there is none).
    std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }
    /// This renderer's own copy of its first material, made on first access from the shared one
    /// (or a default "lit" material when there is none); changing it changes no other renderer.
    Material& material();
    /// Own copies of every material, as material() makes them.
    std::vector<Material*> materials();

    // ---- Property block ----
    /// Replaces the block (an empty block removes it).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    bool HasPropertyBlock() const { return !_block.isEmpty(); }

    /// World-space box around what it draws.
    virtual Bounds bounds() const = 0;

    /// Queues this renderer's draws for one camera; called by the render system.
    virtual void Render(const DrawContext& context) = 0;

protected:
    explicit Renderer(std::shared_ptr<Material> defaultMaterial = nullptr);
    void OnEnable() override;
    void OnDisable() override;

    /// Draws the mesh with every material, the property block and then `overrides` on top.
    void DrawMesh(const DrawContext& context, const Mesh& mesh, const Matrix4x4& model,
                  const ShaderProperties* overrides = nullptr) const;

    /// Draws geometry built in world space this frame (particles, lines, trails) through `scratch`,
    /// placed at `anchor` so that alpha sorting sees it there rather than at the world origin.
    void DrawWorldGeometry(const DrawContext& context, Mesh& scratch, gpu::MeshData geometry, Vector3 anchor) const;

    /// Designer field of every renderer; protected so that each renderer's registration lists it.
    MaterialList _materials;

private:
    Material& OwnCopy(size_t index);

    // The copies this renderer made, by identity: a copy of the renderer (Instantiate) shares
    // the materials but makes its own copies again.
    std::vector<const Material*> _ownCopies;
    MaterialPropertyBlock _block;
};

/// The world box around a local box seen through a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace lt
