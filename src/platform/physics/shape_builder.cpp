// Bullet shapes from collider descriptions, with the lossy scale baked in.

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/physics/world_impl.h"

namespace lt::detail {
namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

std::unique_ptr<btCollisionShape> BuildCapsule(const ShapeSpec& spec, Vector3 scale) {
    const int axis = Clamp(spec.direction, 0, 2);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(spec.radius * across, 1e-4f);
    // Bullet's height is the straight part between the caps.
    const float straight = std::max(spec.height * along - 2 * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

std::unique_ptr<btCollisionShape> BuildMesh(const ShapeSpec& spec, Vector3 scale, bool convex,
                                            std::unique_ptr<btTriangleMesh>& mesh) {
    const std::vector<Vector3>& vertices = *spec.vertices;
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : vertices) hull->addPoint(ToBt(v * scale), false);
        hull->setMargin(kContactOffset);  // the default 0.04 would float the hull visibly
        hull->recalcLocalAabb();
        return hull;
    }
    const std::vector<int>& indices = *spec.indices;
    mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        mesh->addTriangle(ToBt(vertices[indices[i]] * scale), ToBt(vertices[indices[i + 1]] * scale),
                          ToBt(vertices[indices[i + 2]] * scale));
    return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
}

}  // namespace

Vector3 ScaledCenter(const ShapeSpec& spec, Vector3 scale) { return spec.center * scale; }

std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, const ShapeSpec& spec, Vector3 scale,
                                             bool dynamic, std::unique_ptr<btTriangleMesh>& mesh) {
    mesh.reset();
    const Vector3 size = Abs(scale);
    switch (spec.kind) {
        case ShapeSpec::Kind::Box:
            return std::make_unique<btBoxShape>(ToBt(Abs(spec.size) * size * 0.5f));
        case ShapeSpec::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(spec.radius * std::max({size.x, size.y, size.z}), 1e-4f));
        case ShapeSpec::Kind::Capsule:
            return BuildCapsule(spec, size);
        case ShapeSpec::Kind::Mesh: {
            const bool hasTriangles = spec.indices && spec.indices->size() >= 3;
            if (!spec.vertices || spec.vertices->empty() || (!spec.convex && !hasTriangles)) break;
            const bool convex = spec.convex || dynamic;
            if (!spec.convex && dynamic)
                Log("physics: MeshCollider on '" + collider.gameObject().Path() +
                           "': a non-convex mesh on a dynamic body uses its convex hull");
            return BuildMesh(spec, scale, convex, mesh);
        }
    }
    return std::make_unique<btEmptyShape>();
}

}  // namespace lt::detail
