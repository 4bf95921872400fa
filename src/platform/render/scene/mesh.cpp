/*
 * Keeps geometry on the CPU and sends it to a device when Upload is called. SetData checks new
 * data, swaps it in and raises a version, which Upload compares with the one last sent to decide
 * whether to create, update or do nothing. Blend shapes are kept beside the data as offsets per
 * vertex; Morphed adds them to a copy, so the base geometry stays as it was.
 */
#include "platform/render/scene/mesh.h"

#include <array>

#include "platform/core/log.h"
#include "platform/data/reflect.h"

namespace lt {
namespace {

Bounds BoundsOf(const std::vector<Vector3>& positions) {
    Bounds bounds;
    if (positions.empty()) return bounds;
    // Starting at the first vertex keeps the default box's own position out of the result.
    bounds.SetMinMax(positions.front(), positions.front());
    for (const Vector3& p : positions) bounds.Encapsulate(p);
    return bounds;
}

}  // namespace

Mesh::Mesh(gpu::MeshData data, std::string name) : _name(std::move(name)) { SetData(std::move(data)); }

std::shared_ptr<Mesh> Mesh::Primitive(gpu::Primitive primitive) {
    static const char* const kNames[] = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
    static std::array<std::shared_ptr<Mesh>, std::size(kNames)> shared;
    // Both arrays are indexed by the enum's value, so kNames must follow its order. Each mesh is
    // built on first use and kept until the program ends.
    auto& mesh = shared[static_cast<size_t>(primitive)];
    if (!mesh) mesh = std::make_shared<Mesh>(gpu::MakePrimitive(primitive), kNames[static_cast<size_t>(primitive)]);
    return mesh;
}

bool Mesh::SetData(gpu::MeshData data) {
    // Rejected data changes nothing: the old geometry, bounds and version stay.
    if (std::string problem = data.Validate(); !problem.empty()) {
        LogError("render: mesh '" + _name + "': " + problem);
        return false;
    }
    _data = std::move(data);
    _bounds = BoundsOf(_data.positions);
    // Shapes made for other vertices no longer apply.
    if (!_shapes.empty() && _shapes.front().offsets.size() != _data.positions.size()) _shapes.clear();
    ++_version;
    return true;
}

bool Mesh::AddBlendShape(std::string name, std::vector<Vector3> positionOffsets) {
    if (positionOffsets.size() != _data.positions.size()) {
        LogError("render: mesh '" + _name + "': blend shape '" + name + "' has " +
                 std::to_string(positionOffsets.size()) + " offsets for " + std::to_string(_data.positions.size()) +
                 " vertices");
        return false;
    }
    _shapes.push_back({std::move(name), std::move(positionOffsets)});
    return true;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < _shapes.size(); ++i)
        if (_shapes[i].name == name) return static_cast<int>(i);
    return -1;
}

gpu::MeshData Mesh::Morphed(std::span<const float> weights) const {
    gpu::MeshData morphed = _data;
    // Shapes add up, and a shape without a weight doesn't move anything. A weight of 50 gives 0.5,
    // so an offset of (0, 2, 0) lifts its vertex by 1.
    for (size_t s = 0; s < _shapes.size() && s < weights.size(); ++s) {
        const float amount = weights[s] / 100.0f;  // past 100 (or below 0) moves further
        if (amount == 0) continue;
        for (size_t v = 0; v < morphed.positions.size(); ++v) morphed.positions[v] += _shapes[s].offsets[v] * amount;
    }
    return morphed;
}

gpu::MeshHandle Mesh::Upload(const std::shared_ptr<GpuContext>& context) const {
    // Null on a context other than the one last uploaded to, which leads to CreateMesh whatever
    // the version says.
    gpu::MeshHandle handle = _gpu.On(context);
    if (handle && _uploadedVersion == _version) return handle;
    if (handle) {
        // On failure _uploadedVersion keeps its old value, so the next call tries again.
        if (!context->device.UpdateMesh(handle, _data)) return {};
    } else {
        handle = context->device.CreateMesh(_data);
        if (!handle) return {};
        _gpu.Set(context, handle);
    }
    _uploadedVersion = _version;
    return handle;
}

using MeshPrimitive = gpu::Primitive;
LT_REGISTER_ENUM(MeshPrimitive, {"Cube", gpu::Primitive::Cube}, {"Sphere", gpu::Primitive::Sphere},
                 {"Capsule", gpu::Primitive::Capsule}, {"Cylinder", gpu::Primitive::Cylinder},
                 {"Plane", gpu::Primitive::Plane}, {"Quad", gpu::Primitive::Quad});

}  // namespace lt
