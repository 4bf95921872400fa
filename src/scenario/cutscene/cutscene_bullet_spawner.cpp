/*
 * Makes a bullet from a template, turns it to its aim and lets a tween carry it there and destroy
 * it. The delayed shot goes the same way after its wait, so both share SpawnBulletAndShoot.
 */
#include "scenario/cutscene/cutscene_bullet_spawner.h"

#include "platform/data/content_library.h"
#include "platform/data/instantiate.h"
#include "shell/owned_tween.h"

namespace lifetrail {

void CutsceneBulletSpawner::SpawnBulletAndShoot(Ref<GameObject> target) {
    // Read once for both the facing and the flight, so the bullet points along its path.
    const Vector3 aim = target->transform().position();
    GameObject& bullet = Instantiate(Content().LoadTemplate(_bulletTemplate), bulletSpawnPoint->position(), Identity());
    bullet.transform().LookAt(aim);
    // The bullet's own: it flies on, and goes, without its spawner.
    Ref<GameObject> made = &bullet;
    // The time is fixed, so the speed follows from the distance: 20 units in 0.5 s is 40 units/s.
    OwnedBy(bullet, Tween::Move(bullet.transform(), aim, duration)).SetEase(Ease::Linear).OnComplete([made] {
        Destroy(*made);
    });
}

// The wait is handed in by value, so SetDelay doesn't alter a shot already waiting. The aim is
// taken after the wait, where the target is by then.
Routine CutsceneBulletSpawner::WaitAndShoot(Ref<GameObject> target, float wait) {
    co_await Seconds(wait);
    SpawnBulletAndShoot(target);
}

LT_REGISTER_COMPONENT(CutsceneBulletSpawner, Component) {
    field("bulletSpawnPoint", &CutsceneBulletSpawner::bulletSpawnPoint);
    field("_bulletTemplate", &CutsceneBulletSpawner::_bulletTemplate).doc("any visible projectile");
    field("duration", &CutsceneBulletSpawner::duration).range(0, 10).unit("s").doc("flight of the bullet");
    field("delay", &CutsceneBulletSpawner::delay).range(0, 10).unit("s").doc("wait before the bullet leaves");
    method("SpawnBulletAndShoot", &CutsceneBulletSpawner::SpawnBulletAndShoot);
    method("SpawnBullet", &CutsceneBulletSpawner::SpawnBullet);
    method("SetDuration", &CutsceneBulletSpawner::SetDuration);
    method("SetDelay", &CutsceneBulletSpawner::SetDelay);
}

}  // namespace lifetrail
