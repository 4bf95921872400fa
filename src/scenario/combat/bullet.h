#pragma once
// Bullet: a shot on a template with a rigid body. Launched, it flies straight and level at the
// height it was spawned at, towards where the target stood; the first collision damages a Health
// on the other object, if any, and switches the bullet off. A bullet that hits nothing flies on.

#include "platform/physics/rigidbody.h"
#include "shell/game.h"

namespace lifetrail {

class Bullet : public Component {
    LT_REFLECT(Bullet);

public:
    void Launch(Vector3 targetPos, float bulletSpeed);

    Vector3 MoveDirection() const { return _moveDir; }

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    float _speed = 0;
    Ref<Rigidbody> _rigidbody;
    bool _isReady = false;  // false until launched
    Vector3 _moveDir{0, 0, 0};
};

/// The hit every shot deals: one Damage to a Health on the object it struck.
void DamageStruck(GameObject& struck);

}  // namespace lifetrail
