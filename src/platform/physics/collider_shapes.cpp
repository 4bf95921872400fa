/*
 * Turns the fields of the collider shapes into the plain description that physics builds from, and
 * registers those fields by name together with the surface material's. Each setter stores its
 * value and then calls MarkShapeChanged, so a change shows up only once the shape is rebuilt from
 * a new Describe. Two setters check their input first: a bad capsule direction is refused and the
 * old one kept, while a bad mesh is replaced by an empty one. Mesh data is handed over by pointer,
 * everything else by value.
 */
#include "platform/physics/collider_shapes.h"

#include <algorithm>
#include <string>

#include "platform/core/core.h"
#include "platform/data/reflect.h"

namespace lt {

void BoxCollider::SetCenter(Vector3 center) { _center = center; MarkShapeChanged(); }
void BoxCollider::SetSize(Vector3 size) { _size = size; MarkShapeChanged(); }
// Each Describe fills in only the fields its kind uses; the rest keep the defaults of
// ShapeDescription and mean nothing for that kind.
detail::ShapeDescription BoxCollider::Describe() const {
    detail::ShapeDescription description;
    description.kind = detail::ShapeDescription::Kind::Box;
    description.center = _center;
    description.size = _size;
    return description;
}

void SphereCollider::SetCenter(Vector3 center) { _center = center; MarkShapeChanged(); }
void SphereCollider::SetRadius(float radius) { _radius = radius; MarkShapeChanged(); }
detail::ShapeDescription SphereCollider::Describe() const {
    detail::ShapeDescription description;
    description.kind = detail::ShapeDescription::Kind::Sphere;
    description.center = _center;
    description.radius = _radius;
    return description;
}

void CapsuleCollider::SetCenter(Vector3 center) { _center = center; MarkShapeChanged(); }
void CapsuleCollider::SetRadius(float radius) { _radius = radius; MarkShapeChanged(); }
void CapsuleCollider::SetHeight(float height) { _height = height; MarkShapeChanged(); }
void CapsuleCollider::SetDirection(int direction) {
    // Takes a plain int, so the range is checked here: 3 or -1 is logged and refused, and the
    // early return leaves the shape unmarked because nothing changed.
    if (direction < kX || direction > kZ) {
        LogError("physics: CapsuleCollider on '" + gameObject().Path() + "': direction " + std::to_string(direction) +
                 " is not 0 (X), 1 (Y) or 2 (Z); kept " + std::to_string(_direction));
        return;
    }
    _direction = direction;
    MarkShapeChanged();
}
detail::ShapeDescription CapsuleCollider::Describe() const {
    detail::ShapeDescription description;
    description.kind = detail::ShapeDescription::Kind::Capsule;
    description.center = _center;
    description.radius = _radius;
    description.height = _height;
    description.direction = _direction;
    return description;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    // Finds the first index that points at no vertex. With 4 vertices, 0 to 3 pass and 4 or -1 is
    // caught; the sign is tested before the cast to size_t.
    const auto bad = std::find_if(indices.begin(), indices.end(),
                                  [&](int i) { return i < 0 || static_cast<size_t>(i) >= vertices.size(); });
    if (indices.size() % 3 != 0 || bad != indices.end()) {
        // The message reads both the iterator and the sizes, so it must be built before the
        // vectors are cleared. A bad index is reported in preference to a wrong count such as 5
        // indices, which leaves 2 over.
        LogError("physics: MeshCollider on '" + gameObject().Path() + "': " +
                 (bad != indices.end() ? "index " + std::to_string(*bad) + " is outside the " +
                                             std::to_string(vertices.size()) + " vertices"
                                       : std::to_string(indices.size()) + " indices do not make whole triangles") +
                 "; the collider is left empty");
        vertices.clear();
        indices.clear();
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // Marked after a rejected mesh too, so that the previous shape does not stay in use.
    MarkShapeChanged();
}
void MeshCollider::SetConvex(bool convex) { _convex = convex; MarkShapeChanged(); }
detail::ShapeDescription MeshCollider::Describe() const {
    detail::ShapeDescription description;
    description.kind = detail::ShapeDescription::Kind::Mesh;
    // Points into this collider's own vectors without copying, so the description must not outlive
    // the collider and sees whatever a later SetMesh puts there.
    description.vertices = &_vertices;
    description.indices = &_indices;
    description.convex = _convex;
    return description;
}

// ---- Registration: the shared collider fields first, then each shape's own ----

LT_REGISTER_RECORD(PhysicMaterial) {
    field("friction", &PhysicMaterial::friction);
    field("bounciness", &PhysicMaterial::bounciness);
}

// The registered base is Component, not Collider, so the shared fields are listed again for each
// shape; a new field in Collider needs a line in all four registrations.
LT_REGISTER_COMPONENT(BoxCollider, Component) {
    // The member is declared in Collider, so this pointer has type bool Collider::*; the value
    // type is therefore named outright, unlike for the shape's own fields.
    field<bool>("isTrigger", &BoxCollider::_isTrigger);
    field<PhysicMaterialRef>("material", &BoxCollider::_material);
    field("center", &BoxCollider::_center);
    field("size", &BoxCollider::_size);
}

LT_REGISTER_COMPONENT(SphereCollider, Component) {
    field<bool>("isTrigger", &SphereCollider::_isTrigger);
    field<PhysicMaterialRef>("material", &SphereCollider::_material);
    field("center", &SphereCollider::_center);
    field("radius", &SphereCollider::_radius);
}

LT_REGISTER_COMPONENT(CapsuleCollider, Component) {
    field<bool>("isTrigger", &CapsuleCollider::_isTrigger);
    field<PhysicMaterialRef>("material", &CapsuleCollider::_material);
    field("center", &CapsuleCollider::_center);
    field("radius", &CapsuleCollider::_radius);
    field("height", &CapsuleCollider::_height);
    field("direction", &CapsuleCollider::_direction);  // 0 X, 1 Y, 2 Z
}

LT_REGISTER_COMPONENT(MeshCollider, Component) {
    field<bool>("isTrigger", &MeshCollider::_isTrigger);
    field<PhysicMaterialRef>("material", &MeshCollider::_material);
    field("vertices", &MeshCollider::_vertices);
    field("indices", &MeshCollider::_indices);  // three per triangle
    field("convex", &MeshCollider::_convex);
}

}  // namespace lt
