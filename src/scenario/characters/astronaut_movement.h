#pragma once
// AstronautMovement: the player's character walks on the moon. Its visible body (the first child)
// bounces up 1 unit and back every second while the character walks, and dust rises at each
// landing after a walking one. The first bounce starts 1 s after the component is first enabled,
// whether the character walks or not; the first landing that finds it standing still stops it.
// DisableJump switches bouncing off for good at the next landing.

#include "interaction/particle_spawner.h"
#include "platform/tween/tween.h"
#include "shell/game.h"

namespace lifetrail {

class PlayerMovement;

class AstronautMovement : public Component {
    LT_REFLECT(AstronautMovement);

public:
    void DisableJump() { _isKill = true; }

protected:
    void Awake() override;
    void OnEnable() override { StartRoutine(LandingCheck()); }

private:
    Routine LandingCheck();
    void StartBounce();
    /// Looked at once a frame while waiting for a landing: the body is on the ground now, was at
    /// the last look (or where the wait began), or passed the bottom in between (coming down then,
    /// going up now), so a coarse frame step cannot carry it through the ground unnoticed.
    bool HasLanded();

    Ref<Transform> _model;                  // first child: the visible body
    Ref<ParticleSpawner> _particleSpawner;  // on its own object
    Ref<PlayerMovement> _playerMovement;    // on its own object
    bool isWalk = false;                    // walking at the previous landing
    Tween _jumpTween;                       // the bounce; empty while standing
    bool isFirst = true;
    bool _isKill = false;
    float _lastHeight = 0;  // the body's height at the last look
    bool _falling = false;  // it was coming down at the last look
};

}  // namespace lifetrail
