/*
 * Shrinks the coins away one per call, in list order; the coin's object itself is not removed
 * here.
 */
#include "scenario/minigames/machine_coins.h"

#include "shell/owned_tween.h"


namespace lifetrail {
namespace {
constexpr float kPopTime = 0.3f;
}  // namespace

void MachineCoins::PopCoin() {
    if (_coins.empty()) {
        LogError("minigames: MachineCoins on '" + gameObject().Path() + "': PopCoin with no coin left");
        return;
    }
    Ref<Transform> coin = _coins.front();
    // Taken out before the tween starts, so a second call within the 0.3 s pops the next coin.
    _coins.erase(_coins.begin());
    // A copy goes into the ease, so the pop doesn't read _curve while it runs.
    const AnimationCurve curve = _curve;
    OwnedBy(*this, Tween::Scale(*coin, 0.0f, kPopTime)).SetEase([curve](float t) { return curve.Evaluate(t); });
}

LT_REGISTER_COMPONENT(MachineCoins, Component) {
    field("_coins", &MachineCoins::_coins);
    field("_curve", &MachineCoins::_curve).doc("ease of the pop");
    method("PopCoin", &MachineCoins::PopCoin);
}

}  // namespace lifetrail
