/*
 * Runs the moon-walk bounce as one endless routine that wakes whenever the visible body is near
 * the ground. At each wake it uses the movement direction to decide whether the looping tween goes
 * on, stops or restarts. The tween moves only the child, so the bounce leaves the character's own
 * transform alone.
 */
#include "scenario/characters/astronaut_movement.h"

#include "player/player_movement.h"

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
    _jumpTween = Tween::LocalMove(*_model, kBounceTop, kBounceTime).SetLoops(-1, LoopType::Yoyo).SetOwner(*this);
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
        // A small height rather than exactly 0, since no frame need fall on the very bottom of the
        // bounce.
        co_await Until([this] { return _model->localPosition().y <= kGroundHeight; });
        if (_isKill) {
            Log("ziplama bozuldu");
            co_return;
        }
        // Tested before isWalk is updated, so it still tells how the previous landing went; the
        // first landing therefore raises no dust.
        if (isWalk) _particleSpawner->SpawnParticleAtPoint();
        if (_playerMovement->GetDirection() == vec3::zero) {
            isWalk = false;
            _jumpTween.Kill();
            // Emptied so that the IsActive test below starts a new bounce when walking resumes.
            // The body is then set to 0, as it may be up to 0.15 above it.
            _jumpTween = Tween();
            _model->SetLocalPosition(vec3::zero);
        } else {
            isWalk = true;
            if (!_jumpTween.IsActive()) StartBounce();
        }
    }
}

LT_REGISTER_COMPONENT(AstronautMovement, Component) { method("DisableJump", &AstronautMovement::DisableJump); }

}  // namespace lifetrail
