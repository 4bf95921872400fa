#pragma once
// Mesh: geometry shared by the renderers that name it, uploaded to the device on first use and
// again after it changes. Optional blend shapes (morph targets) move its vertices by weights of
// 0..100 each; SkinnedMeshRenderer applies them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/data/field_codec.h"
#include "platform/render/mesh_data.h"
#include "platform/render/scene/gpu_context.h"

namespace lt {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(gpu::MeshData data, std::string name = "Mesh");

    /// The built-in primitive, one shared instance per kind.
    static std::shared_ptr<Mesh> Primitive(gpu::Primitive primitive);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const gpu::MeshData& data() const { return _data; }
    /// Data that do not validate are refused with an error line naming the mesh.
    bool SetData(gpu::MeshData data);
    /// Local bounds of the positions.
    const Bounds& bounds() const { return _bounds; }

    // ---- Blend shapes ----
    /// One position offset per vertex at weight 100; refused with an error line when the count
    /// does not match the vertices.
    bool AddBlendShape(std::string name, std::vector<Vector3> positionOffsets);
    int blendShapeCount() const { return static_cast<int>(_shapes.size()); }
    /// -1 when there is no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    /// The vertices moved by the weights (100 is a shape's full offset, one per shape; missing ones
    /// count as 0).
    gpu::MeshData Morphed(std::span<const float> weights) const;

    /// The device's mesh for this geometry, uploaded or updated as needed; null when it fails.
    gpu::MeshHandle Upload(const std::shared_ptr<GpuContext>& context) const;

private:
    struct BlendShape {
        std::string name;
        std::vector<Vector3> offsets;
    };

    std::string _name = "Mesh";
    gpu::MeshData _data;
    Bounds _bounds;
    std::vector<BlendShape> _shapes;
    uint64_t _version = 1;
    mutable uint64_t _uploadedVersion = 0;
    mutable GpuResource<gpu::MeshHandle> _gpu;
};

/// In files a built-in primitive by name ("Cube", "Sphere", "Capsule", "Cylinder", "Plane",
/// "Quad"), a MeshParts file ({ "asset": "meshes/tree.json" }, read once and shared), or null for
/// none.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> : PlainCodec {
    static void Read(const DataNode& node, std::shared_ptr<Mesh>& value, ReadContext& context);
};

}  // namespace lt
