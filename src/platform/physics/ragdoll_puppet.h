#pragma once
// RagdollPuppet: switches a rig of child Rigidbodies (bones with colliders and CharacterJoints)
// between being driven by animation and being driven by physics.
//
//   Kinematic  bodies are kinematic and follow the bone transforms the animation sets;
//   Active     bodies are dynamic; muscles turn each joint towards the pose the bones had when
//              the mode began (muscleStrength 0..1 of a full correction per step);
//   Dead       bodies are dynamic and limp: gravity and the joints only.
// Switching back to Kinematic stops the bodies where they are, so animation resumes from there.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/data/reflect.h"

namespace lt {

class Rigidbody;

class RagdollPuppet : public Component {
    LT_REFLECT(RagdollPuppet);

public:
    enum class Mode { Kinematic, Active, Dead };

    Mode mode() const { return _mode; }
    void SetMode(Mode mode);
    float muscleStrength() const { return _muscleStrength; }
    void SetMuscleStrength(float strength) { _muscleStrength = Clamp01(strength); }
    /// The bodies of the rig, found below this object when it wakes.
    const std::vector<Ref<Rigidbody>>& bodies() const { return _bodies; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    struct Muscle {
        Ref<Rigidbody> body;
        Quaternion targetLocalRotation;  // relative to the parent bone
    };

    void FindBodies();
    void ApplyMode();

    Mode _mode = Mode::Kinematic;
    float _muscleStrength = 0.5f;
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Muscle> _muscles;
};

}  // namespace lt
