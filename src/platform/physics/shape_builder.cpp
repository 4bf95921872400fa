// Bullet shapes from collider descriptions, with the lossy scale baked in.

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/physics/world_impl.h"

namespace lt::detail {
namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Expects a scale without negative parts. The radius grows with the larger of the two cross axes
// and the height with the capsule's own axis. For direction 1, radius 0.5, height 2 and scale (2,
// 3, 1), the radius is 1 and the straight part 2 * 3 - 2 = 4. When the caps use up the whole
// height, the straight part is 0 and a sphere remains.
std::unique_ptr<btCollisionShape> BuildCapsule(const ShapeDescription& description, Vector3 scale) {
    const int axis = Clamp(description.direction, 0, 2);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(description.radius * across, 1e-4f);
    // Bullet's height is the straight part between the caps.
    const float straight = std::max(description.height * along - 2 * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    // Bullet's plain capsule stands along Y, which is axis 1.
    return std::make_unique<btCapsuleShape>(radius, straight);
}

std::unique_ptr<btCollisionShape> BuildMesh(const ShapeDescription& description, Vector3 scale, bool convex,
                                            std::unique_ptr<btTriangleMesh>& mesh) {
    const std::vector<Vector3>& vertices = *description.vertices;
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off the bounds update for each point; recalcLocalAabb does it once after
        // the loop.
        for (const Vector3& v : vertices) hull->addPoint(ToBt(v * scale), false);
        hull->setMargin(kContactOffset);  // the default 0.04 would float the hull visibly
        hull->recalcLocalAabb();
        return hull;
    }
    const std::vector<int>& indices = *description.indices;
    mesh = std::make_unique<btTriangleMesh>();
    // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        mesh->addTriangle(ToBt(vertices[indices[i]] * scale), ToBt(vertices[indices[i + 1]] * scale),
                          ToBt(vertices[indices[i + 2]] * scale));
    // The Bullet shape refers to the triangle mesh without copying it, so the caller must keep
    // mesh alive as long as the shape.
    return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
}

}  // namespace

// Keeps the sign of the scale, so a mirrored object mirrors the offset too.
Vector3 ScaledCenter(const ShapeDescription& description, Vector3 scale) { return description.center * scale; }

std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const ShapeDescription& description, Vector3 scale,
                                             bool dynamic, std::unique_ptr<btTriangleMesh>& mesh) {
    // Stays null except for a triangle mesh, the one shape that needs it.
    mesh.reset();
    const Vector3 size = Abs(scale);
    switch (description.kind) {
        case ShapeDescription::Kind::Box:
            // Bullet takes half extents: size (2, 1, 1) at scale (-1, 2, 1) gives (1, 1, 0.5).
            return std::make_unique<btBoxShape>(ToBt(Abs(description.size) * size * 0.5f));
        case ShapeDescription::Kind::Sphere:
            // A sphere cannot stretch, so the largest axis decides; the floor keeps a zero scale
            // from giving a zero radius.
            return std::make_unique<btSphereShape>(std::max(description.radius * std::max({size.x, size.y, size.z}), 1e-4f));
        case ShapeDescription::Kind::Capsule:
            return BuildCapsule(description, size);
        case ShapeDescription::Kind::Mesh: {
            const bool hasTriangles = description.indices && description.indices->size() >= 3;
            if (!description.vertices || description.vertices->empty() || (!description.convex && !hasTriangles)) break;
            const bool convex = description.convex || dynamic;
            if (!description.convex && dynamic)
                Log("physics: MeshCollider on '" + collider.gameObject().Path() +
                           "': a non-convex mesh on a dynamic body uses its convex hull");
            // Passes the signed scale, not size, so that mirrored meshes keep their mirrored form.
            return BuildMesh(description, scale, convex, mesh);
        }
    }
    // Callers get a shape even for a mesh without usable data; this one collides with nothing.
    return std::make_unique<btEmptyShape>();
}

}  // namespace lt::detail
