/*
 * Turns a request to fire into at most one shot per _fireRate. Fire does all the work: it checks
 * the timer, turns and animates the shooter, then spawns one of two kinds of projectile. Callers
 * may ask on every frame, since the shared _nextFireTime rejects early requests. FireAtObject is
 * the same path for designer callbacks.
 */
#include "scenario/combat/enemy_shooter.h"

#include "scenario/combat/bullet.h"
#include "scenario/combat/facing.h"
#include "scenario/combat/move_bullet_to_target.h"
#include "scenario/combat/spawning.h"

namespace lifetrail {

const int EnemyShooter::FireTrigger = Animator::StringToHash("FireTrigger");

void EnemyShooter::Awake() { _animator = GetComponent<Animator>(); }

void EnemyShooter::Fire(Transform& targetTransform) {
    const float now = Time::time();
    // A rejected request changes nothing: no turn, no trigger, no callback. With _fireRate 2, a
    // shot at time 10 blocks requests until 12.
    if (now < _nextFireTime) return;
    FacePoint(transform(), targetTransform.position());
    _nextFireTime = now + _fireRate;
    _animator->SetTrigger(FireTrigger);
    FireCallback();
    if (!dontUsePosition) {
        GameObject& shot = SpawnForStage(_bulletTemplate, *_bulletSpawnPoint, Identity(), transform());
        // Launch gets a position, fixed at this moment, so a target that moves on can be missed.
        SpawnedComponent<Bullet>(shot).Launch(targetTransform.position(), _bulletSpeed);
    } else {
        GameObject& shot = SpawnForStage(cutsceneBulletTemplate, *_bulletSpawnPoint, Identity(), transform());
        // This projectile gets the Transform itself instead of a position.
        SpawnedComponent<MoveBulletToTarget>(shot).SetTarget(&targetTransform);
    }
}

void EnemyShooter::FireAtObject(GameObject* target) { Fire(*Ref<Transform>(TransformOf(target))); }

LT_REGISTER_COMPONENT(EnemyShooter, ConditionOutput) {
    field("_bulletSpawnPoint", &EnemyShooter::_bulletSpawnPoint);
    field("_bulletTemplate", &EnemyShooter::_bulletTemplate).doc("content path of a template with a Bullet");
    field("_fireRate", &EnemyShooter::_fireRate).range(0, 10).unit("s").doc("time between shots (0: every frame it may)");
    field("_bulletSpeed", &EnemyShooter::_bulletSpeed).range(0, 100).unit("units/s")
        .doc("speed of the enemy's bullets");
    field("dontUsePosition", &EnemyShooter::dontUsePosition).doc("fire the homing cutscene bullet instead");
    field("cutsceneBulletTemplate", &EnemyShooter::cutsceneBulletTemplate)
        .doc("content path of a template with a MoveBulletToTarget");
    method("Fire", &EnemyShooter::FireAtObject);
}

}  // namespace lifetrail
