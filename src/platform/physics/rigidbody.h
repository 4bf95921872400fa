#pragma once
// Rigidbody: puts its object (and the colliders below it) under the physics simulation.
//
// A dynamic body moves its transform after every physics step; a kinematic body follows its
// transform and pushes dynamic bodies out of the way. Forces and velocity changes accumulate at
// call time and apply at the next physics step; they do nothing on a kinematic or inactive body.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/data/field_codec.h"
#include "platform/data/reflect.h"

namespace lt {

class PhysicsWorld;

namespace detail {
struct BodySlot;
}

/// How AddForce reads its vector (m = mass, dt = fixed step):
///   Force          dv = F * dt / m      Acceleration    dv = a * dt
///   Impulse        dv = J / m           VelocityChange  dv = v
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// World axes a body may not move along or turn about.
enum RigidbodyConstraints : uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// In files a list of names: [ "FreezeRotation", "FreezePositionY" ] (the enumerators without
/// their k); an empty list frees every axis.
template <>
struct FieldCodec<RigidbodyConstraints> : PlainCodec {
    static void Read(const DataNode& node, RigidbodyConstraints& value, ReadContext& context);
};

class Rigidbody : public Component {
    LT_REFLECT(Rigidbody);

public:
    ~Rigidbody() override;

    // ---- Settings ----
    float mass() const { return _mass; }
    /// Values at or below zero are refused with an error.
    void SetMass(float mass);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// Off: the body neither collides nor reports contacts or triggers.
    bool detectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    uint8_t constraints() const { return _constraints; }
    void SetConstraints(uint8_t constraints);

    // ---- Motion ----
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Force at a world point: the part off the centre of mass also turns the body.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Moves the body at the next physics step; a kinematic body sweeps there and pushes what it
    /// meets, a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    /// The body's centre of mass in world space (its transform position while not simulated).
    Vector3 worldCenterOfMass() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void SettingsChanged();

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _detectCollisions = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = kFreezeNone;

    // Motion asked for between steps, applied by the world before the next one.
    Vector3 _velocity{0, 0, 0};
    Vector3 _angularVelocity{0, 0, 0};
    Vector3 _pendingLinear{0, 0, 0};   // velocity change
    Vector3 _pendingAngular{0, 0, 0};  // angular velocity change, world space
    Vector3 _pendingAngularImpulse{0, 0, 0};  // turned into velocity through the inertia
    bool _hasMoveTarget = false;
    Vector3 _movePosition{0, 0, 0};
    bool _hasRotationTarget = false;
    Quaternion _moveRotation{1, 0, 0, 0};
    detail::BodySlot* _slot = nullptr;
};

}  // namespace lt
