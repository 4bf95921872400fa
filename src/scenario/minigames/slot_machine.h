#pragma once
// SlotMachine: used once. Pulling the arm turns the lever down in 0.3 s; then the reels spin for
// _time seconds. Whether the machine wins is read when the reels start: a winning machine
// switches every other machine of the room off at once and, at the end, shows the winning symbols
// and fires its callback; a losing one only plays its lose effect.

#include <vector>

#include "platform/render/scene/particle_system.h"
#include "segments/condition_output.h"

namespace lifetrail {

class SlotMachine : public ConditionOutput {
    LT_REFLECT(SlotMachine);

public:
    void RotateSlots();
    void SetAsWinMachine() { _isWinMachine = true; }
    /// Switches its collider and this component off.
    void DisableMachine();

private:
    Routine Spin();

    std::vector<Ref<Transform>> _slots;  // the reels
    Ref<Transform> _armTransform;        // the lever
    float _time = 0;                     // seconds of spinning
    std::vector<Ref<SlotMachine>> _otherMachines;
    Ref<ParticleSystem> _winParticle, _loseParticle;
    bool _isWinMachine = false;
};

}  // namespace lifetrail
