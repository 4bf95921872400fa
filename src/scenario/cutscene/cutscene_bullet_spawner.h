#pragma once
// CutsceneBulletSpawner: a visible bullet of a cutscene. It flies from the spawn point straight to
// where its target was when it was shot, in `duration`, and vanishes there; it deals no damage.

#include <string>

#include "shell/game.h"

namespace lifetrail {

class CutsceneBulletSpawner : public Component {
    LT_REFLECT(CutsceneBulletSpawner);

public:
    void SpawnBulletAndShoot(Ref<GameObject> target);
    /// Shoots after `delay` as it is now.
    void SpawnBullet(Ref<GameObject> target) { StartRoutine(WaitAndShoot(target, delay)); }
    void SetDuration(float inputDuration) { duration = inputDuration; }
    void SetDelay(float inputDelay) { delay = inputDelay; }

private:
    Routine WaitAndShoot(Ref<GameObject> target, float wait);

    Ref<Transform> bulletSpawnPoint;
    std::string _bulletTemplate;  // any visible projectile
    float duration = 0;           // seconds of flight
    float delay = 0;              // seconds before a delayed shot
};

}  // namespace lifetrail
