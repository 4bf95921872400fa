/*
 * Turns a list of placed primitives into one mesh whose vertices carry their part's colour.
 * BuildMesh appends each piece to shared arrays and, in step with them, fills one offset list per
 * blend shape, handed over once the mesh exists. The registrations at the end bind the record
 * fields to their names in files.
 */
#include "platform/render/scene/mesh_parts.h"

#include <algorithm>

#include "platform/data/reflect.h"

namespace lt {

std::shared_ptr<Mesh> BuildMesh(const MeshParts& parts, const std::string& name, std::string& problem) {
    gpu::MeshData data;
    std::vector<std::vector<Vector3>> offsets(parts.blendShapes.size());
    for (const MeshPart& part : parts.parts) {
        const auto shape = std::find(parts.blendShapes.begin(), parts.blendShapes.end(), part.shape);
        // An empty shape name passes without a match; an unlisted one ends the whole build,
        // dropping the parts already placed.
        if (!part.shape.empty() && shape == parts.blendShapes.end()) {
            problem = "part shape '" + part.shape + "' is not one of blendShapes";
            return nullptr;
        }
        const gpu::MeshData piece = gpu::MakePrimitive(part.primitive);
        const Quaternion rotation = Euler(part.rotation);
        const Matrix4x4 place = TRS(part.position, rotation, part.scale);
        // Taken before the piece is appended, because its indices count from its own vertex 0:
        // after 24 earlier vertices, index 2 becomes 26.
        const auto first = static_cast<uint32_t>(data.positions.size());
        for (size_t v = 0; v < piece.positions.size(); ++v) {
            const Vector3 p = MultiplyPoint(place, piece.positions[v]);
            data.positions.push_back(p);
            // Normals follow the inverse scale so that squashed parts still light correctly.
            const Vector3 n = piece.normals.empty() ? vec3::up : piece.normals[v];
            data.normals.push_back(Normalize(rotation * Vector3(n.x / part.scale.x, n.y / part.scale.y, n.z / part.scale.z)));
            data.uvs.push_back(piece.uvs.empty() ? Vector2(0, 0) : piece.uvs[v]);
            data.colors.push_back(part.color);
            // Each shape gets an entry for every vertex, zero unless it gathers this part, so the
            // counts match in AddBlendShape. A vertex at height 1.2 with its pivot at 0 stores
            // -1.2: weight 100 puts it on the pivot, weight 50 at 0.6.
            for (size_t s = 0; s < offsets.size(); ++s)
                offsets[s].push_back(parts.blendShapes.begin() + s == shape ? part.pivot - p : vec3::zero);
        }
        for (uint32_t index : piece.indices) data.indices.push_back(first + index);
    }
    auto mesh = std::make_shared<Mesh>(std::move(data), name);
    for (size_t s = 0; s < offsets.size(); ++s) mesh->AddBlendShape(parts.blendShapes[s], std::move(offsets[s]));
    return mesh;
}

LT_REGISTER_RECORD(MeshPart) {
    field("primitive", &MeshPart::primitive);
    field("position", &MeshPart::position);
    field("rotation", &MeshPart::rotation);
    field("scale", &MeshPart::scale);
    field("color", &MeshPart::color);
    field("shape", &MeshPart::shape);
    field("pivot", &MeshPart::pivot);
}

LT_REGISTER_RECORD(MeshParts) {
    field("blendShapes", &MeshParts::blendShapes);
    field("parts", &MeshParts::parts);
}

}  // namespace lt
