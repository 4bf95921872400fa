#include "platform/nav/nav_geometry.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace lt {

namespace {

// Recast takes a triangle as walkable-side-up when cross(b - a, c - a) points up: clockwise seen
// from that side in this left-handed frame. Faces are wound to point away from the reference.
void AddOutwardTriangle(NavGeometry& out, int a, int b, int c, Vector3 inside) {
    const Vector3& pa = out.vertices[a];
    Vector3 normal = Cross(out.vertices[b] - pa, out.vertices[c] - pa);
    if (Dot(normal, pa - inside) < 0) std::swap(b, c);
    out.triangles.insert(out.triangles.end(), {a, b, c});
}

}  // namespace

void NavGeometry::AddBox(const Transform& transform, Vector3 center, Vector3 size) {
    const int base = static_cast<int>(vertices.size());
    const Vector3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        vertices.push_back(transform.TransformPoint(center + corner));
    }
    const Vector3 inside = transform.TransformPoint(center);
    // Each face as two triangles of corner bits; the winding is fixed by AddOutwardTriangle.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        AddOutwardTriangle(*this, base + f[0], base + f[1], base + f[2], inside);
        AddOutwardTriangle(*this, base + f[0], base + f[2], base + f[3], inside);
    }

    Solid solid;
    solid.minY = solid.maxY = vertices[base].y;
    for (int i = 0; i < 8; ++i) {
        solid.minY = std::min(solid.minY, vertices[base + i].y);
        solid.maxY = std::max(solid.maxY, vertices[base + i].y);
    }
    // The footprint of the box's middle section; exact for boxes turned about the vertical only.
    for (int corner : {0, 1, 5, 4}) {
        Vector3 local(corner & 1 ? half.x : -half.x, 0, corner & 4 ? half.z : -half.z);
        solid.footprint.push_back(transform.TransformPoint(center + local));
    }
    solids.push_back(std::move(solid));
}

void NavGeometry::AddMesh(const Transform& transform, const std::vector<Vector3>& localVertices,
                          const std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : localVertices) vertices.push_back(transform.TransformPoint(v));
    const int count = static_cast<int>(localVertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < 0 || indices[i] >= count || indices[i + 1] < 0 || indices[i + 1] >= count ||
            indices[i + 2] < 0 || indices[i + 2] >= count)
            continue;  // the caller reports bad indices; a build skips them
        triangles.insert(triangles.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
    }
}

bool NavGeometry::Bounds(Vector3& min, Vector3& max) const {
    if (vertices.empty()) return false;
    min = max = vertices.front();
    for (const Vector3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    return true;
}

}  // namespace lt
