/*
 * Keeps joint components and Bullet cone-twist constraints in step. The component side joins the
 * PhysicsWorld on enable, leaves it on disable or destruction, and reports new settings through
 * Changed. The world side goes over its joint slots in SyncJoints, dropping constraints whose
 * bodies have left or been rebuilt and creating those that have become possible. While _slot is
 * null, the setters only store their values.
 */
#include "platform/physics/character_joint.h"

#include "platform/data/reflect.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_impl.h"

namespace lt {
namespace {

// Null when there is no engine or no physics world, so that disabling or destroying a joint still
// works after either has gone.
PhysicsWorld* ExistingWorld() { return Engine::Exists() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr; }

}  // namespace

CharacterJoint::~CharacterJoint() {
    if (!_slot) return;
    if (PhysicsWorld* world = ExistingWorld()) world->RemoveJoint(*this);
}

void CharacterJoint::OnEnable() { Engine::Current().GetSystem<PhysicsWorld>().AddJoint(*this); }

void CharacterJoint::OnDisable() {
    if (PhysicsWorld* world = ExistingWorld(); world && _slot) world->RemoveJoint(*this);
}

void CharacterJoint::Changed() {
    if (!_slot) return;
    if (PhysicsWorld* world = ExistingWorld()) world->JointChanged(*this);
}

void CharacterJoint::SetConnectedBody(Ref<Rigidbody> body) { _connectedBody = body; Changed(); }
void CharacterJoint::SetAnchor(Vector3 anchor) { _anchor = anchor; Changed(); }
void CharacterJoint::SetAxis(Vector3 axis) {
    // A zero vector has no direction to normalise. Other axes are stored at unit length: (0, 2, 0)
    // becomes (0, 1, 0).
    if (SqrMagnitude(axis) < kEpsilon) {
        LogError("physics: CharacterJoint on '" + gameObject().Path() + "': the axis must not be zero; kept the old one");
        return;
    }
    _axis = Normalize(axis);
    Changed();
}
// Out-of-range limits are clamped without a message: 200 becomes 180 and -5 becomes 0.
void CharacterJoint::SetTwistLimit(float degrees) { _twistLimit = Clamp(degrees, 0.0f, 180.0f); Changed(); }
void CharacterJoint::SetSwing1Limit(float degrees) { _swing1Limit = Clamp(degrees, 0.0f, 180.0f); Changed(); }
void CharacterJoint::SetSwing2Limit(float degrees) { _swing2Limit = Clamp(degrees, 0.0f, 180.0f); Changed(); }

// ---- The Bullet side ----

void PhysicsWorld::Impl::RemoveConstraint(detail::JointSlot& joint) {
    if (!joint.constraint) return;
    world->removeConstraint(joint.constraint.get());
    joint.constraint.reset();
    joint.a = joint.b = nullptr;
}

// The caller sets slot.a and slot.b first; a null slot.b ties the body to the world.
void PhysicsWorld::Impl::CreateConstraint(detail::JointSlot& slot) {
    CharacterJoint& joint = *slot.joint;
    Rigidbody* connected = joint._connectedBody.Get();
    const btTransform poseA = detail::WorldPose(slot.a->rigidbody->transform());
    if (!slot.framesKnown) {
        // The frames are kept in transform space, so rebuilding a body (a new centre of mass)
        // keeps the rest pose the joint was first made in.
        const Transform& t = joint.transform();
        const Vector3 anchorWorld = t.TransformPoint(joint._anchor);
        const btVector3 anchorLocal = poseA.inverse() * detail::ToBt(anchorWorld);
        // Bullet's cone-twist constraint twists about its frame's x axis, so the frame is turned
        // to bring x onto the joint's axis.
        const Quaternion axisFrame = FromToRotation(vec3::right, joint._axis);
        slot.frameA = btTransform(detail::ToBt(axisFrame), anchorLocal);
        const btTransform world = poseA * slot.frameA;
        // Both frames describe the same world pose, so the joint starts at rest. Without a
        // connected body, frameB is that world pose itself.
        slot.frameB = connected ? detail::WorldPose(connected->transform()).inverse() * world : world;
        slot.framesKnown = true;
    }
    // Bullet places a body's origin at its centre of mass, so the frames are shifted from
    // transform space. With the centre at (0, 1, 0), an anchor at (0, 3, 0) becomes (0, 2, 0).
    auto aroundMass = [](const detail::BodySlot* body) {
        return btTransform(btQuaternion::getIdentity(), detail::ToBt(-body->centerOfMass));
    };
    const btTransform inA = aroundMass(slot.a) * slot.frameA;
    if (slot.b) {
        slot.constraint = std::make_unique<btConeTwistConstraint>(*slot.a->body, *slot.b->body, inA,
                                                                  aroundMass(slot.b) * slot.frameB);
    } else {
        slot.constraint = std::make_unique<btConeTwistConstraint>(*slot.a->body, inA);
        // The one-body constructor takes no frame for the world side, so the kept one is set here.
        slot.constraint->setFrames(inA, slot.frameB);
    }
    slot.constraint->setLimit(joint._swing1Limit * kDeg2Rad, joint._swing2Limit * kDeg2Rad, joint._twistLimit * kDeg2Rad);
    // Remembered so that SyncJoints can notice when either body is rebuilt.
    slot.generationA = slot.a->generation;
    slot.generationB = slot.b ? slot.b->generation : 0;
    world->addConstraint(slot.constraint.get(), true);
}

void PhysicsWorld::Impl::SyncJoints() {
    for (auto& owned : joints) {
        detail::JointSlot& slot = *owned;
        CharacterJoint& joint = *slot.joint;
        const Rigidbody* own = joint.GetComponent<Rigidbody>();
        detail::BodySlot* a = own && own->_slot && own->_slot->inWorld ? own->_slot : nullptr;
        const Rigidbody* connected = joint._connectedBody.Get();
        detail::BodySlot* b = connected && connected->_slot && connected->_slot->inWorld ? connected->_slot : nullptr;
        // A connected body that is assigned but not in the world means waiting, not pinning the
        // joint to the world. A body is not joined to itself.
        const bool wanted = a && (b || !joint._connectedBody.IsAssigned()) && a != b;
        if (slot.constraint) {
            // The same slot with a new generation holds a rebuilt body, so the constraint made for
            // the old one must be replaced.
            const bool current = wanted && slot.a == a && slot.b == b && slot.generationA == a->generation &&
                                 (!b || slot.generationB == b->generation);
            if (current) continue;
            RemoveConstraint(slot);
        }
        if (!wanted) continue;
        slot.a = a;
        slot.b = b;
        CreateConstraint(slot);
    }
}

LT_REGISTER_COMPONENT(CharacterJoint, Component) {
    field("connectedBody", &CharacterJoint::_connectedBody);
    field("anchor", &CharacterJoint::_anchor);
    field("axis", &CharacterJoint::_axis);
    field("twistLimit", &CharacterJoint::_twistLimit);
    field("swing1Limit", &CharacterJoint::_swing1Limit);
    field("swing2Limit", &CharacterJoint::_swing2Limit);
}

}  // namespace lt
