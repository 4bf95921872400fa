#pragma once
// A mesh file built from primitives placed side by side, each coloured through its vertices and
// optionally gathered by a named blend shape: at weight 100 that part has shrunk into its pivot,
// at 0 it stands as placed (below 0 it swells past it). This is how content gives a
// SkinnedMeshRenderer shapes that grow: a tree whose trunk rises from its foot and whose crown
// swells out of the trunk's top.
//
//   { "type": "MeshParts", "blendShapes": ["Trunk", "Leaves"], "parts": [
//       { "primitive": "Cylinder", "position": [0, 0.6, 0], "scale": [0.3, 0.6, 0.3],
//         "color": "#8B5A33", "shape": "Trunk", "pivot": [0, 0, 0] } ] }

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/scene/mesh.h"

namespace lt {

struct MeshPart {
    gpu::Primitive primitive = gpu::Primitive::Cube;
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // Euler degrees
    Vector3 scale{1, 1, 1};
    Color color = Color::White();
    std::string shape;          // a name of blendShapes, or empty for none
    Vector3 pivot{0, 0, 0};     // where the shape gathers the part, in the mesh's space
};

struct MeshParts {
    std::vector<std::string> blendShapes;  // in index order
    std::vector<MeshPart> parts;
};

/// The mesh of the parts, its blend shapes in the order listed. A part naming a shape that is
/// not listed is an error: the text of the problem, and no mesh.
std::shared_ptr<Mesh> BuildMesh(const MeshParts& parts, const std::string& name, std::string& problem);

}  // namespace lt
