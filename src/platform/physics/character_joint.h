#pragma once
// CharacterJoint: a ball joint with swing and twist limits between the Rigidbody on its object and
// a connected Rigidbody (or the world when none), as ragdoll limbs use.
//
// The joint holds the two bodies in the relative placement they had when it was made; it is made
// when both bodies are in the world and remade when either is rebuilt. The connected bodies do
// not collide with each other.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/data/reflect.h"

namespace lt {

class Rigidbody;
class PhysicsWorld;

namespace detail {
struct JointSlot;
}

class CharacterJoint : public Component {
    LT_REFLECT(CharacterJoint);

public:
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);
    /// The pivot, in this object's local space.
    Vector3 anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    /// The twist axis, in this object's local space.
    Vector3 axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    /// Degrees the limb may twist about the axis, each way.
    float twistLimit() const { return _twistLimit; }
    void SetTwistLimit(float degrees);
    /// Degrees the limb may swing away from the axis, about the two other directions.
    float swing1Limit() const { return _swing1Limit; }
    void SetSwing1Limit(float degrees);
    float swing2Limit() const { return _swing2Limit; }
    void SetSwing2Limit(float degrees);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed();

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor{0, 0, 0};
    Vector3 _axis{1, 0, 0};
    float _twistLimit = 20.0f;
    float _swing1Limit = 40.0f;
    float _swing2Limit = 40.0f;
    detail::JointSlot* _slot = nullptr;
};

}  // namespace lt
