#pragma once
// Mesh geometry on the CPU side, and the built-in primitives.
//
// Frame: left-handed, +X right, +Y up, +Z forward. Front faces wind clockwise seen from the front,
// i.e. cross(b - a, c - a) points along the outward normal.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace lt::gpu {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // empty, or one per position
    std::vector<Vector2> uvs;      // empty, or one per position; (0, 0) is the bottom left of a texture
    std::vector<Color> colors;     // empty (white), or one per position
    std::vector<uint32_t> indices; // triangles, three per face

    /// Empty when the arrays agree and every index is in range; otherwise what is wrong.
    std::string Validate() const;
};

enum class Primitive { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

/// The primitives at their usual sizes, centred on the origin:
///   Cube      1 x 1 x 1.
///   Sphere    radius 0.5.
///   Capsule   radius 0.5, 2 tall along Y (hemisphere centres at y = +-0.5).
///   Cylinder  radius 0.5, 2 tall along Y, capped.
///   Plane     10 x 10 in XZ facing +Y, 10 x 10 cells.
///   Quad      1 x 1 in XY facing -Z (towards a camera looking along +Z).
MeshData MakePrimitive(Primitive primitive);

}  // namespace lt::gpu
