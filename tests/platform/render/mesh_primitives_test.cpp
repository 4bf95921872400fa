/*
 * Checks the generated primitives and the validation of mesh data without any device. One test
 * walks a table of shapes and derives the bounding box, normal lengths and triangle winding from
 * the raw arrays. Another recomputes the uvs of the flat shapes from their positions, and the last
 * damages a quad step by step to see which fault Validate reports.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_data.h"

namespace lt::gpu {
namespace {

struct PrimitiveCase {
    const char* name;
    Primitive primitive;
    Vector3 size;  // of the bounding box
};

const PrimitiveCase kPrimitives[] = {
    {"cube", Primitive::Cube, {1, 1, 1}},         {"sphere", Primitive::Sphere, {1, 1, 1}},
    {"capsule", Primitive::Capsule, {1, 2, 1}},   {"cylinder", Primitive::Cylinder, {1, 2, 1}},
    {"plane", Primitive::Plane, {10, 0, 10}},     {"quad", Primitive::Quad, {1, 1, 0}},
};

TEST(MeshPrimitivesTest, SizedCentredAndWoundClockwiseAboutTheirNormals) {
    for (const PrimitiveCase& c : kPrimitives) {
        SCOPED_TRACE(c.name);
        const MeshData m = MakePrimitive(c.primitive);
        ASSERT_EQ(m.Validate(), "");
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        ASSERT_FALSE(m.indices.empty());

        // The bounds start inverted, so the first vertex replaces both.
        Vector3 lo(1e9f), hi(-1e9f);
        for (size_t i = 0; i < m.positions.size(); ++i) {
            lo = glm::min(lo, m.positions[i]);
            hi = glm::max(hi, m.positions[i]);
            EXPECT_NEAR(glm::length(m.normals[i]), 1, 1e-4);
            EXPECT_TRUE(m.uvs[i].x >= 0 && m.uvs[i].x <= 1 && m.uvs[i].y >= 0 && m.uvs[i].y <= 1);
        }
        EXPECT_LT(glm::length(hi - lo - c.size), 1e-4) << "size";
        // The sum hi + lo is twice the box's centre, so it is zero for a shape centred on the
        // origin.
        EXPECT_LT(glm::length(hi + lo), 1e-4) << "centred";

        int faced = 0, wrong = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                          d = m.positions[m.indices[t + 2]];
            // In left-handed coordinates this product points towards the side from which the
            // corners run clockwise, so it should agree with the vertex normals.
            const Vector3 face = glm::cross(b - a, d - a);
            if (glm::length(face) < 1e-7f) continue;  // the poles' collapsed triangles
            // The sum is not normalised because the test below needs just the sign of the dot
            // product.
            const Vector3 normal = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
            ++(glm::dot(face, normal) > 0 ? faced : wrong);
        }
        // Guards against a pass in which all triangles were skipped as collapsed.
        EXPECT_GT(faced, 0);
        EXPECT_EQ(wrong, 0) << "triangles wound against their normals";
    }
}

TEST(MeshPrimitivesTest, UvsRunRightAndUpAcrossTheFaceSeenFromTheFront) {
    // The quad from a camera looking along +Z, the plane from above (+Z up the screen).
    const MeshData quad = MakePrimitive(Primitive::Quad);
    const MeshData plane = MakePrimitive(Primitive::Plane);
    for (const MeshData* m : {&quad, &plane}) {
        for (size_t i = 0; i < m->positions.size(); ++i) {
            const Vector3 p = m->positions[i];
            // Positions run over half the extent to either side of the origin. The quad's left
            // edge gives -0.5 / 1 + 0.5 = 0 and the plane's gives -5 / 10 + 0.5 = 0.
            const float right = p.x, up = m == &quad ? p.y : p.z, extent = m == &quad ? 1.0f : 10.0f;
            EXPECT_NEAR(m->uvs[i].x, right / extent + 0.5f, 1e-5);
            EXPECT_NEAR(m->uvs[i].y, up / extent + 0.5f, 1e-5);
        }
    }
}

TEST(MeshPrimitivesTest, ValidateNamesWhatIsWrong) {
    MeshData m = MakePrimitive(Primitive::Quad);
    m.colors.resize(3);
    EXPECT_EQ(m.Validate(), "colours count differs from positions count");
    // Empty colours are accepted as absent, so clearing them lets the next check reach the index
    // count, which drops from 6 to 5.
    m.colors.clear();
    m.indices.pop_back();
    EXPECT_EQ(m.Validate(), "index count is not a multiple of 3");
}

}  // namespace
}  // namespace lt::gpu
