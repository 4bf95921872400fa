#pragma once
// Transform: the place of a GameObject in the hierarchy and in the world.
//
// World values are cached and recomputed on demand; changing a transform marks it and its
// descendants stale (a stale node's descendants are stale too, so marking stops early).

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace lt {

enum class Space { World, Self };

class Transform : public Component {
public:
    // ---- Placement ----
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    Vector3 localEulerAngles() const { return EulerAngles(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    /// World scale, ignoring shear.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 forward() const { return rotation() * vec3::forward; }
    Vector3 right() const { return rotation() * vec3::right; }
    Vector3 up() const { return rotation() * vec3::up; }
    /// Turns so that forward points along the direction.
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = vec3::up);
    void LookAt(const Transform& target, Vector3 worldUp = vec3::up) { LookAt(target.position(), worldUp); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // ---- Hierarchy ----
    Transform* parent() const { return _parent; }
    /// Moves under the new parent (null: a root of its scene), keeping the world placement unless
    /// worldPositionStays is false. A parent inside this transform's own subtree is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// The descendant at a slash-separated path of child names ("Body/Head"), or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    /// Bumped whenever the world placement of this transform may have changed; modules that
    /// mirror transforms (physics bodies, renderers) compare it to their last seen value.
    uint64_t worldVersion() const;

protected:
    /// Called when this transform's world placement became stale (a rect transform relayouts).
    virtual void OnWorldChanged() {}

private:
    friend class GameObject;
    friend class Engine;

    void MarkStale();
    void UpdateWorld() const;
    Vector3 ParentSpacePoint(Vector3 worldPoint) const;

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable Matrix4x4 _world{1.0f};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable bool _stale = true;
    mutable uint64_t _worldVersion = 1;
};

}  // namespace lt
