#pragma once
// EnemyShooter: the gun of an enemy. Each Fire that the fire-rate timer allows turns the shooter
// towards the target, sets "FireTrigger", fires the designer callback and spawns one shot at the
// spawn point: a Bullet that flies level towards where the target stands, or, with
// dontUsePosition, the cutscene's homing bullet that follows the target itself.

#include <string>

#include "platform/anim/animator.h"
#include "segments/condition_output.h"

namespace lifetrail {

class EnemyShooter : public ConditionOutput {
    LT_REFLECT(EnemyShooter);

public:
    static const int FireTrigger;

    /// One shot at the target, unless the last was less than _fireRate seconds ago.
    void Fire(Transform& targetTransform);

protected:
    void Awake() override;

private:
    void FireAtObject(GameObject* target);  // the designer callbacks' form

    Ref<Transform> _bulletSpawnPoint;
    std::string _bulletTemplate;  // content path of a template with a Bullet
    float _fireRate = 0;          // seconds between shots
    float _bulletSpeed = 0;       // units per second
    bool dontUsePosition = false; // fire the homing cutscene bullet instead
    std::string cutsceneBulletTemplate;  // content path of a template with a MoveBulletToTarget

    Ref<Animator> _animator;
    float _nextFireTime = 0;
};

}  // namespace lifetrail
