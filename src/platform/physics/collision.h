#pragma once
// Collision: what a contact callback receives about the other side.

#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace lt {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // points from the other collider towards the receiving one
    float separation = 0;    // negative while penetrating
};

/// Seen from the receiving object: `collider` and `rigidbody` are the other side's.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;   // empty when the other side is static
    Ref<Collider> thisCollider;
    std::vector<ContactPoint> contacts;  // empty on exit
    Vector3 relativeVelocity{0, 0, 0};  // other body's velocity minus this one's
    Vector3 impulse{0, 0, 0};           // total impulse applied on the receiving side this step

    GameObject& gameObject() const;
};

}  // namespace lt
