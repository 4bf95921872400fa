/*
 * Flies a bullet level and straight from Launch until its first collision, which damages a struck
 * object that has Health and deactivates the bullet.
 */
#include "scenario/combat/bullet.h"

#include "platform/physics/collision.h"
#include "player/health.h"

namespace lifetrail {

void Bullet::Launch(Vector3 targetPos, float bulletSpeed) {
    const Vector3 from = transform().position();
    // The target's height is replaced by the bullet's own: from (0, 1, 0) to (3, 5, 4) the
    // direction is (0.6, 0, 0.8).
    _moveDir = Normalize(Vector3(targetPos.x, from.y, targetPos.z) - from);
    if (_moveDir != vec3::zero) transform().SetForward(_moveDir);
    _speed = bulletSpeed;
    _isReady = true;
    _rigidbody = GetComponent<Rigidbody>();
}

void Bullet::FixedUpdate() {
    if (!_isReady) return;
    _rigidbody->MovePosition(transform().position() + _moveDir * _speed * Time::fixedDeltaTime());
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    DamageStruck(collision.gameObject());
    gameObject().SetActive(false);
}

void DamageStruck(GameObject& struck) {
    if (Health* health = struck.GetComponent<Health>()) health->Damage();
}

LT_REGISTER_COMPONENT(Bullet, Component) {}

}  // namespace lifetrail
