/*
 * Runs one pull as a chain: RotateSlots starts the lever tween, the tween's completion starts
 * Spin, and Spin turns the reels frame by frame until _time is used up. SetAsWinMachine has to be
 * called before the lever tween completes to have an effect on that pull.
 */
#include "scenario/minigames/slot_machine.h"

#include "platform/physics/collider.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {
const Vector3 kLeverDown{90, 0, 0};
constexpr float kLeverTime = 0.3f;
constexpr float kReelSpeed = -1440;  // degrees a second: four turns
const Vector3 kWinningSymbols{-12.763f, 0, 90};
}  // namespace

void SlotMachine::RotateSlots() {
    // Nothing in this class switches the collider on again, so it stays off after the first pull.
    Ref<Collider>(GetComponent<Collider>())->SetEnabled(false);
    OwnedBy(*this, Tween::LocalRotate(*_armTransform, kLeverDown, kLeverTime))
        .SetEase(Ease::OutBack)
        .OnComplete([this] { StartRoutine(Spin()); });
}

void SlotMachine::DisableMachine() {
    Ref<Collider>(GetComponent<Collider>())->SetEnabled(false);
    SetEnabled(false);
}

Routine SlotMachine::Spin() {
    // A copy, so that setting the flag during the spin can't produce a win while the other
    // machines are still on.
    const bool wins = _isWinMachine;
    if (wins)
        for (const Ref<SlotMachine>& other : _otherMachines) other->DisableMachine();
    // With _time at 0 the loop is skipped and the result follows without awaiting a frame.
    for (float spun = 0; spun < _time;) {
        const float dt = Time::deltaTime();
        // Scaling by dt keeps the speed independent of the frame rate: a 0.02 s frame turns a reel
        // by -28.8 degrees.
        for (const Ref<Transform>& reel : _slots) reel->Rotate(Vector3(0, kReelSpeed * dt, 0));
        spun += dt;
        co_await NextFrame();
    }
    if (!wins) {
        _loseParticle->Play();
        co_return;
    }
    _winParticle->Play();
    FireCallback();
    // The reels stop at whatever angle the frame times added up to, so a win sets fixed angles
    // instead of turning further.
    for (const Ref<Transform>& reel : _slots) reel->SetLocalEulerAngles(kWinningSymbols);
}

LT_REGISTER_COMPONENT(SlotMachine, ConditionOutput) {
    field("_slots", &SlotMachine::_slots).doc("the reels");
    field("_armTransform", &SlotMachine::_armTransform).doc("the lever");
    field("_time", &SlotMachine::_time).range(0, 60).unit("s").doc("spinning of the reels");
    field("_otherMachines", &SlotMachine::_otherMachines);
    field("_winParticle", &SlotMachine::_winParticle);
    field("_loseParticle", &SlotMachine::_loseParticle);
    field("_isWinMachine", &SlotMachine::_isWinMachine);
    method("RotateSlots", &SlotMachine::RotateSlots);
    method("SetAsWinMachine", &SlotMachine::SetAsWinMachine);
    method("DisableMachine", &SlotMachine::DisableMachine);
}

}  // namespace lifetrail
