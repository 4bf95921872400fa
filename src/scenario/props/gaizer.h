#pragma once
// Gaizer: a geyser whose collider goes on and off for ever once FireRoutine starts it: after
// _particleTimer it toggles, after _activateTimer more it toggles back, and again. Each call
// starts one more cycle on the same collider; the cycles end when the object is switched off.

#include "platform/physics/collider.h"
#include "shell/game.h"

namespace lifetrail {

class Gaizer : public Component {
    LT_REFLECT(Gaizer);

public:
    void FireRoutine();
    /// Enabled becomes disabled and the reverse.
    void SetActiveState();

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine Cycle();

    float _particleTimer = 0;
    float _activateTimer = 0;
    Ref<Collider> _collider;  // its own, taken on the first frame
};

}  // namespace lifetrail
