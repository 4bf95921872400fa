/*
 * Holds a body's settings and the motion asked of it, and passes both to the physics world.
 * Setters store the value first and then notify the world, which matters only while the body has a
 * slot there. Forces and torques pile up in pending fields for the world to apply at its next
 * step, while a velocity set directly reaches a simulated dynamic body at once. Getters read the
 * live Bullet body when it is simulated and fall back to stored values or the transform otherwise.
 * The end of the code reads constraint names and registers the settings as data fields.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/reflect.h"
#include "platform/physics/world_impl.h"

namespace lt {
namespace {

// Yields null when there is no engine or no physics system, which callers on the teardown path
// take as nothing left to do.
PhysicsWorld* ExistingWorld() { return Engine::Exists() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr; }

}  // namespace

Rigidbody::~Rigidbody() {
    // Without a slot the world holds nothing for this body, so there is nothing to take out.
    if (!_slot) return;
    if (PhysicsWorld* world = ExistingWorld()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() { Engine::Current().GetSystem<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = ExistingWorld(); world && _slot) world->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
    // Before the body has a slot, the new value simply stays in its field.
    if (!_slot) return;
    if (PhysicsWorld* world = ExistingWorld()) world->BodySettingsChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives;
    // AddForce divides by the mass.
    if (!(mass > 0.0f)) {
        LogError("physics: Rigidbody on '" + gameObject().Path() + "': mass " + std::to_string(mass) +
                 " must be above zero; kept " + std::to_string(_mass));
        return;
    }
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    // A body turning dynamic keeps the speed its transform was moving at (the world reads it at
    // the rebuild); one turning kinematic just follows its transform from now on.
    if (kinematic) _velocity = _angularVelocity = vec3::zero;
    _isKinematic = kinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) { _useGravity = useGravity; SettingsChanged(); }
void Rigidbody::SetDetectCollisions(bool detect) { _detectCollisions = detect; SettingsChanged(); }
void Rigidbody::SetDrag(float drag) { _drag = std::max(drag, 0.0f); SettingsChanged(); }
void Rigidbody::SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); SettingsChanged(); }
void Rigidbody::SetConstraints(uint8_t constraints) {
    // Bits outside the six axis flags are dropped: 255 is stored as 63.
    _constraints = static_cast<RigidbodyConstraints>(constraints & kFreezeAll);
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    // Pending forces are not included, so a read straight after AddForce still gives the old
    // speed.
    if (_slot && _slot->inWorld && !_isKinematic) return detail::FromBt(_slot->body->getLinearVelocity());
    return _isKinematic ? vec3::zero : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    // Forces added earlier in the same step are discarded; those added after this call build on
    // the new velocity.
    _pendingLinear = vec3::zero;
    if (_slot && _slot->inWorld && !_isKinematic) {
        _slot->body->setLinearVelocity(detail::ToBt(velocity));
        // Bullet does not move a sleeping body, and setting its velocity alone does not wake it.
        _slot->body->activate();
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (_slot && _slot->inWorld && !_isKinematic) return detail::FromBt(_slot->body->getAngularVelocity());
    return _isKinematic ? vec3::zero : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    _pendingAngular = vec3::zero;
    _pendingAngularImpulse = vec3::zero;
    if (_slot && _slot->inWorld && !_isKinematic) {
        _slot->body->setAngularVelocity(detail::ToBt(velocity));
        _slot->body->activate();
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!_slot || _isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    switch (mode) {
        // The mass is divided out at call time, so a later SetMass does not rescale it. With force
        // 10, mass 2 and a 0.02 step, this adds 0.1.
        case ForceMode::Force: _pendingLinear += force * dt / _mass; break;
        case ForceMode::Acceleration: _pendingLinear += force * dt; break;
        case ForceMode::Impulse: _pendingLinear += force / _mass; break;
        case ForceMode::VelocityChange: _pendingLinear += force; break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!_slot || _isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    switch (mode) {
        // Torque that depends on inertia is kept apart from the plain angular velocity changes
        // below.
        case ForceMode::Force: _pendingAngularImpulse += torque * dt; break;
        case ForceMode::Impulse: _pendingAngularImpulse += torque; break;
        case ForceMode::Acceleration: _pendingAngular += torque * dt; break;
        case ForceMode::VelocityChange: _pendingAngular += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!_slot || _isKinematic) return;
    AddForce(force, mode);
    // The turning part goes through the inertia whatever the mode; the mass-free modes scale
    // by mass so that they turn the body as the equivalent force would.
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const bool overTime = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // An acceleration of 5 on mass 2 over a 0.02 step gives an impulse of 0.2.
    const Vector3 impulse = force * (massFree ? _mass : 1.0f) * (overTime ? Time::fixedDeltaTime() : 1.0f);
    // A force in line with the centre of mass gives a zero cross product and so no turn.
    _pendingAngularImpulse += Cross(position - worldCenterOfMass(), impulse);
}

void Rigidbody::MovePosition(Vector3 position) {
    // The flag marks a request because any position, zero included, is a valid target; a second
    // call before the step replaces the first.
    _hasMoveTarget = true;
    _movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    _hasRotationTarget = true;
    _moveRotation = rotation;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (_slot && _slot->inWorld) return detail::FromBt(_slot->body->getCenterOfMassPosition());
    return transform().position();
}

void Rigidbody::WakeUp() {
    // Passing true makes Bullet activate kinematic bodies too, which a plain activate skips.
    if (_slot && _slot->inWorld) _slot->body->activate(true);
}

void FieldCodec<RigidbodyConstraints>::Read(const DataNode& node, RigidbodyConstraints& value, ReadContext&) {
    static constexpr std::pair<std::string_view, RigidbodyConstraints> kNames[] = {
        {"FreezePositionX", kFreezePositionX}, {"FreezePositionY", kFreezePositionY}, {"FreezePositionZ", kFreezePositionZ},
        {"FreezeRotationX", kFreezeRotationX}, {"FreezeRotationY", kFreezeRotationY}, {"FreezeRotationZ", kFreezeRotationZ},
        {"FreezePosition", kFreezePosition},   {"FreezeRotation", kFreezeRotation},   {"FreezeAll", kFreezeAll}};
    node.ExpectArray();
    unsigned flags = kFreezeNone;
    for (size_t i = 0; i < node.size(); ++i) {
        const std::string& name = node[i].AsString();
        auto it = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& entry) { return entry.first == name; });
        if (it == std::end(kNames)) throw DataError("[" + std::to_string(i) + "]", "unknown constraint '" + name + "'");
        // Names combine and repeats are harmless: FreezeRotation (56) with FreezePositionY (2)
        // gives 58.
        flags |= it->second;
    }
    // Assigned only after every name is recognised, so an unknown one leaves the old value in
    // place.
    value = static_cast<RigidbodyConstraints>(flags);
}

LT_REGISTER_COMPONENT(Rigidbody, Component) {
    field("mass", &Rigidbody::_mass);
    field("isKinematic", &Rigidbody::_isKinematic);
    field("useGravity", &Rigidbody::_useGravity);
    field("detectCollisions", &Rigidbody::_detectCollisions);
    field("drag", &Rigidbody::_drag);
    field("angularDrag", &Rigidbody::_angularDrag);
    field("constraints", &Rigidbody::_constraints);
}

}  // namespace lt
