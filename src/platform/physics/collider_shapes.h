#pragma once
// The concrete collider shapes. Sizes are in the collider's own space and scaled by the
// transform's lossy scale.

#include <vector>

#include "platform/data/reflect.h"
#include "platform/physics/collider.h"

namespace lt {

class BoxCollider : public Collider {
    LT_REFLECT(BoxCollider);

public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

private:
    detail::ShapeDescription Describe() const override;
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

class SphereCollider : public Collider {
    LT_REFLECT(SphereCollider);

public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    float radius() const { return _radius; }
    void SetRadius(float radius);

private:
    detail::ShapeDescription Describe() const override;
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
};

/// A capsule along one local axis; height runs end to end, caps included.
class CapsuleCollider : public Collider {
    LT_REFLECT(CapsuleCollider);

public:
    enum Direction { kX = 0, kY = 1, kZ = 2 };

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);

private:
    detail::ShapeDescription Describe() const override;
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = kY;
};

/// A triangle mesh. Non-convex meshes suit static and kinematic geometry; on a dynamic body the
/// convex hull of the vertices is used instead.
class MeshCollider : public Collider {
    LT_REFLECT(MeshCollider);

public:
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }
    /// Indices come three per triangle; a bad index makes the collider empty with an error.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    bool convex() const { return _convex; }
    void SetConvex(bool convex);

private:
    detail::ShapeDescription Describe() const override;
    std::vector<Vector3> _vertices;
    std::vector<int> _indices;
    bool _convex = false;
};

}  // namespace lt
