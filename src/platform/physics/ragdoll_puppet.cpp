/*
 * Switches a set of rigid bodies between being kinematic, simulating freely and holding a pose.
 * The bodies are collected once on Awake, and each change of mode sets their kinematic flag.
 * Entering the active mode also records each jointed body's rotation relative to its connected
 * body; every fixed step then steers the angular velocities back towards those rotations.
 */
#include "platform/physics/ragdoll_puppet.h"

#include "platform/core/core.h"
#include "platform/data/reflect.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/rigidbody.h"

namespace lt {

void RagdollPuppet::Awake() {
    FindBodies();
    ApplyMode();
}

void RagdollPuppet::FindBodies() {
    std::vector<Rigidbody*> found;
    GetComponentsInChildren(found, true);
    _bodies.assign(found.begin(), found.end());
}

void RagdollPuppet::SetMode(Mode mode) {
    // Setting the current mode again does nothing, so the held pose is not recorded anew.
    if (_mode == mode) return;
    _mode = mode;
    ApplyMode();
}

void RagdollPuppet::ApplyMode() {
    const bool kinematic = _mode == Mode::Kinematic;
    _muscles.clear();
    for (const Ref<Rigidbody>& ref : _bodies) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        body->SetIsKinematic(kinematic);
        if (_mode != Mode::Active) continue;
        const CharacterJoint* joint = body->GetComponent<CharacterJoint>();
        const Rigidbody* connected = joint ? joint->connectedBody().Get() : nullptr;
        if (!connected) continue;
        _muscles.push_back({ref, Inverse(connected->transform().rotation()) * body->transform().rotation()});
    }
}

void RagdollPuppet::FixedUpdate() {
    if (_mode != Mode::Active || _muscleStrength <= 0) return;
    const float dt = Time::fixedDeltaTime();
    for (const Muscle& muscle : _muscles) {
        Rigidbody* body = muscle.body.Get();
        const CharacterJoint* joint = body ? body->GetComponent<CharacterJoint>() : nullptr;
        const Rigidbody* connected = joint ? joint->connectedBody().Get() : nullptr;
        if (!connected) continue;
        // Turn towards the held pose relative to the parent limb, a share of the way per step.
        const Quaternion wanted = connected->transform().rotation() * muscle.targetLocalRotation;
        Quaternion error = NormalizeRotation(wanted * Inverse(body->transform().rotation()));
        // A quaternion and its negative are the same rotation; the one with positive w takes the
        // shorter way. At w = -0.5 the turn would be 240 degrees, after the flip 120.
        if (error.w < 0) error = -error;
        const float angle = 2.0f * std::acos(Clamp(error.w, -1.0f, 1.0f));
        const Vector3 axis = Normalize(Vector3(error.x, error.y, error.z));
        // With an error of 0.5 rad, strength 0.2 and a step of 0.02 s this adds 5 rad/s, which
        // covers 0.1 rad in one step.
        body->SetAngularVelocity(connected->angularVelocity() + axis * (angle * _muscleStrength / dt));
    }
}

using RagdollMode = RagdollPuppet::Mode;
LT_REGISTER_ENUM(RagdollMode, {"Kinematic", RagdollMode::Kinematic}, {"Active", RagdollMode::Active},
                 {"Dead", RagdollMode::Dead});

LT_REGISTER_COMPONENT(RagdollPuppet, Component) {
    field("mode", &RagdollPuppet::_mode);
    field("muscleStrength", &RagdollPuppet::_muscleStrength);
}

}  // namespace lt
