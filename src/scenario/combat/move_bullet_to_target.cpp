/*
 * Moves the shot by script each frame, while the physics collision, not arrival at the target,
 * ends the flight. A shot without a target stands still but still reacts to being hit.
 */
#include "scenario/combat/move_bullet_to_target.h"

#include "platform/physics/collision.h"
#include "scenario/combat/bullet.h"
#include "scenario/combat/facing.h"

namespace lifetrail {

void MoveBulletToTarget::Update() {
    const Transform* target = _targetTransform.Get();
    if (!target) return;
    Transform& own = transform();
    // At speed 10 a 0.02 s frame moves it 0.2 units; MoveTowards stops at the target, so a long
    // frame can't overshoot.
    own.SetPosition(MoveTowards(own.position(), target->position(), _moveSpeed * Time::deltaTime()));
}

void MoveBulletToTarget::OnCollisionEnter(const Collision& collision) {
    DamageStruck(collision.gameObject());
    gameObject().SetActive(false);
}

void MoveBulletToTarget::SetTargetObject(GameObject* target) { SetTarget(TransformOf(target)); }

LT_REGISTER_COMPONENT(MoveBulletToTarget, Component) {
    field("_targetTransform", &MoveBulletToTarget::_targetTransform);
    field("_moveSpeed", &MoveBulletToTarget::_moveSpeed).range(0, 100).unit("units/s")
        .doc("bullet speed towards its target");
    method("SetTarget", &MoveBulletToTarget::SetTargetObject);
}

}  // namespace lifetrail
