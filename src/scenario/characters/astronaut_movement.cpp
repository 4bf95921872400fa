/*
 * One endless routine drives the walk: it waits for the body to reach the ground, then uses the
 * player's direction to let the looping tween run on, restart it or kill it. Landings are read
 * from the body's local height, not from tween callbacks, so LandingCheck and HasLanded share
 * _lastHeight and _falling. The kill flag is read only just after a landing.
 */
#include "scenario/characters/astronaut_movement.h"

#include "player/player_movement.h"
#include "shell/owned_tween.h"

namespace lifetrail {
namespace {
constexpr float kFirstBounceDelay = 1;
constexpr float kBounceTime = 1;
constexpr float kGroundHeight = 0.15f;
const Vector3 kBounceTop{0, 1, 0};
}  // namespace

void AstronautMovement::Awake() {
    _playerMovement = GetComponent<PlayerMovement>();
    _particleSpawner = GetComponent<ParticleSpawner>();
    if (transform().childCount() > 0) _model = &transform().GetChild(0);
}

void AstronautMovement::StartBounce() {
    _jumpTween = OwnedBy(*this, Tween::LocalMove(*_model, kBounceTop, kBounceTime)).SetLoops(-1, LoopType::Yoyo);
}

bool AstronautMovement::HasLanded() {
    const float height = _model->localPosition().y;
    // With looks at 0.5, 0.2 and 0.3, none is at or under 0.15, but the third finds _falling set
    // and a greater height, so it counts as landed.
    const bool passedBottom = _falling && height > _lastHeight;  // came down, now goes up
    const bool landed = height <= kGroundHeight || _lastHeight <= kGroundHeight || passedBottom;
    _falling = height < _lastHeight;
    _lastHeight = height;
    return landed;
}

Routine AstronautMovement::LandingCheck() {
    for (;;) {
        if (isFirst) {
            Log("a");
            co_await Seconds(kFirstBounceDelay);
            StartBounce();
            isFirst = false;
            Log("b");
        }
        _lastHeight = _model->localPosition().y;  // where the wait begins counts as its first look
        _falling = false;
        auto landed = [this] { return HasLanded(); };
        co_await Until(landed);
        if (_isKill) {
            Log("ziplama bozuldu");
            co_return;
        }
        if (isWalk) _particleSpawner->SpawnParticleAtPoint();
        if (_playerMovement->GetDirection() == vec3::zero) {
            isWalk = false;
            _jumpTween.Kill();
            _jumpTween = Tween();
            // At height 0 the next wait is met by its first look, so while the character stands
            // the loop just polls the direction again.
            _model->SetLocalPosition(vec3::zero);
        } else {
            isWalk = true;
            if (!_jumpTween.IsActive()) StartBounce();
        }
    }
}

LT_REGISTER_COMPONENT(AstronautMovement, Component) { method("DisableJump", &AstronautMovement::DisableJump); }

}  // namespace lifetrail
