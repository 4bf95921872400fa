#include "platform/render/mesh_data.h"

#include <cmath>

namespace lt::gpu {
namespace {

constexpr int kSegments = 24;  // around Y
constexpr int kRings = 16;     // pole to pole on a sphere

void AddVertex(MeshData& m, Vector3 position, Vector3 normal, Vector2 uv) {
    m.positions.push_back(position);
    m.normals.push_back(normal);
    m.uvs.push_back(uv);
}

// Quads of a (columns + 1) x (rows + 1) vertex grid starting at `first`, row-major, whose columns
// run to the right and rows upwards as seen from the front.
void AddGridIndices(MeshData& m, uint32_t first, int columns, int rows) {
    const uint32_t stride = static_cast<uint32_t>(columns) + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            uint32_t a = first + r * stride + c, b = a + 1, d = a + stride, e = d + 1;
            m.indices.insert(m.indices.end(), {a, e, b, a, d, e});
        }
    }
}

MeshData MakeCube() {
    MeshData m;
    // Each face: normal, and the two axes along which its uv u and v grow, seen from outside.
    struct Face {
        Vector3 normal, u, v;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        uint32_t first = static_cast<uint32_t>(m.positions.size());
        for (int j = 0; j <= 1; ++j)
            for (int i = 0; i <= 1; ++i)
                AddVertex(m, f.normal * 0.5f + f.u * (i - 0.5f) + f.v * (j - 0.5f), f.normal,
                          {float(i), float(j)});
        AddGridIndices(m, first, 1, 1);
    }
    return m;
}

// A surface of revolution around Y: rows from bottom to top, each a ring at (radius, y) with the
// given outward normal in the XY profile plane.
struct ProfilePoint {
    float radius, y, normalRadial, normalY, v;
};

void AddRevolution(MeshData& m, const std::vector<ProfilePoint>& profile) {
    uint32_t first = static_cast<uint32_t>(m.positions.size());
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= kSegments; ++s) {
            float angle = 2 * kPi * s / kSegments;
            // Angle 0 faces -Z; u grows to the right seen from outside.
            float x = std::sin(angle), z = -std::cos(angle);
            Vector3 normal = glm::normalize(Vector3(x * p.normalRadial, p.normalY, z * p.normalRadial));
            AddVertex(m, {x * p.radius, p.y, z * p.radius}, normal, {float(s) / kSegments, p.v});
        }
    }
    AddGridIndices(m, first, kSegments, static_cast<int>(profile.size()) - 1);
}

// Profile of a hemisphere-capped body: radius r, hemisphere centres at y = +-halfBody.
std::vector<ProfilePoint> RoundedProfile(float r, float halfBody) {
    std::vector<ProfilePoint> profile;
    const float totalHeight = 2 * (halfBody + r);
    for (int i = 0; i <= kRings; ++i) {
        float polar = kPi * i / kRings;  // 0 at the bottom pole
        float s = std::sin(polar), c = -std::cos(polar);
        float centre = i <= kRings / 2 ? -halfBody : halfBody;
        float y = centre + c * r;
        profile.push_back({s * r, y, s, c, (y + halfBody + r) / totalHeight});
        if (halfBody > 0 && i == kRings / 2) profile.push_back({r, halfBody, 1, 0, (2 * halfBody + r) / totalHeight});
    }
    return profile;
}

void AddCap(MeshData& m, float y, float radius, bool top) {
    Vector3 normal(0, top ? 1.0f : -1.0f, 0);
    uint32_t centre = static_cast<uint32_t>(m.positions.size());
    AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= kSegments; ++s) {
        float angle = 2 * kPi * s / kSegments;
        float x = std::sin(angle), z = -std::cos(angle);
        // Seen from outside, +X is right on both caps; +Z is up on the top one, down on the bottom one.
        AddVertex(m, {x * radius, y, z * radius}, normal, {0.5f + x * 0.5f, 0.5f + (top ? z : -z) * 0.5f});
    }
    for (int s = 0; s < kSegments; ++s) {
        uint32_t a = centre + 1 + s, b = a + 1;
        if (top) m.indices.insert(m.indices.end(), {centre, b, a});
        else m.indices.insert(m.indices.end(), {centre, a, b});
    }
}

MeshData MakeCylinder() {
    MeshData m;
    AddRevolution(m, {{0.5f, -1, 1, 0, 0}, {0.5f, 1, 1, 0, 1}});
    AddCap(m, 1, 0.5f, true);
    AddCap(m, -1, 0.5f, false);
    return m;
}

MeshData MakePlane() {
    MeshData m;
    constexpr int kCells = 10;
    for (int j = 0; j <= kCells; ++j)
        for (int i = 0; i <= kCells; ++i)
            AddVertex(m, {i - 5.0f, 0, j - 5.0f}, {0, 1, 0}, {float(i) / kCells, float(j) / kCells});
    AddGridIndices(m, 0, kCells, kCells);
    return m;
}

MeshData MakeQuad() {
    MeshData m;
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= 1; ++i) AddVertex(m, {i - 0.5f, j - 0.5f, 0}, {0, 0, -1}, {float(i), float(j)});
    AddGridIndices(m, 0, 1, 1);
    return m;
}

}  // namespace

MeshData MakePrimitive(Primitive primitive) {
    switch (primitive) {
        case Primitive::Cube: return MakeCube();
        case Primitive::Sphere: {
            MeshData m;
            AddRevolution(m, RoundedProfile(0.5f, 0));
            return m;
        }
        case Primitive::Capsule: {
            MeshData m;
            AddRevolution(m, RoundedProfile(0.5f, 0.5f));
            return m;
        }
        case Primitive::Cylinder: return MakeCylinder();
        case Primitive::Plane: return MakePlane();
        case Primitive::Quad: return MakeQuad();
    }
    return {};
}

std::string MeshData::Validate() const {
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return "normals count differs from positions count";
    if (!uvs.empty() && uvs.size() != n) return "uvs count differs from positions count";
    if (!colors.empty() && colors.size() != n) return "colours count differs from positions count";
    if (indices.size() % 3 != 0) return "index count is not a multiple of 3";
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= n)
            return "index " + std::to_string(i) + " is " + std::to_string(indices[i]) + ", past the " +
                   std::to_string(n) + " vertices";
    return {};
}

}  // namespace lt::gpu
