/*
 * Answers a collision with the player's character by one impulse on the ball's own rigid body;
 * other collisions do nothing.
 */
#include "scenario/props/ball.h"

#include "platform/physics/collision.h"
#include "player/player_movement.h"

namespace lifetrail {

namespace {

constexpr float kKickHorizontal = 20;
constexpr float kKickUp = 6;

}  // namespace

void Ball::Awake() { _rigidbody = GetComponent<Rigidbody>(); }

void Ball::OnCollisionEnter(const Collision& collision) {
    const GameObject& kicker = collision.gameObject();
    if (!kicker.GetComponent<PlayerMovement>()) return;
    // Normalised with the height included: an offset of (3, 4, 0) gives (0.6, 0.8, 0) and an
    // impulse of (12, 6, 0).
    const Vector3 d = Normalize(kicker.transform().position() - transform().position());
    _rigidbody->AddForceAtPosition(Vector3(d.x * kKickHorizontal, kKickUp, d.z * kKickHorizontal),
                                   collision.contacts.at(0).point, ForceMode::Impulse);
}

LT_REGISTER_COMPONENT(Ball, Component) {}

}  // namespace lifetrail
