#pragma once
// SegmentCharacter: what the segment's two player classes share. The character hides before its
// segment starts, appears when it starts and disappears when it ends; the joystick's
// notifications pause and resume it; every frame it may turn towards the stick and walk along its
// own facing through its path-finding agent, with "Blend" following the stick's deflection.
// PlayerMovement and NonCameraPlayerMovement decide where the stick points and when it steps.

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/floating_joystick.h"
#include "segments/stage_player.h"

namespace lifetrail {

class SegmentCharacter : public StagePlayer {
    LT_REFLECT(SegmentCharacter);

public:
    static const int Blend;  // the animation parameter id of "Blend"

    /// Raised when the appear animation has finished.
    Event<> OnPlayerActive;

    /// Stops the character and animates it out; its object is switched off at the end.
    void DisablePlayer();
    void HidePlayerRenderer();
    void DisableMovementTemporary() override;
    void EnableMovement() override { _canMove = true; }
    void DisableMovement();
    void DecreaseSpeed(float toSpeed) { _moveSpeed = toSpeed; }
    bool CanMove() const { return _canMove; }

    virtual void ActivatePlayer() = 0;
    void SegmentBeforeStart() override { HidePlayerRenderer(); }
    void SegmentStart() override { ActivatePlayer(); }
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override { DisablePlayer(); }

protected:
    void Awake() override;

    /// Places the character where the previous stage's character stood (not in a re-created
    /// stage's copy), and switches its agent on.
    void PlaceForStart();
    /// Shows and animates the character in; it may move afterwards when letMoveAtEnd.
    void AnimateIn(bool letMoveAtEnd);
    void SubscribeJoystick(FloatingJoystick* joystick);
    void UnsubscribeJoystick();
    /// One frame of steering towards `direction`; walks only when `walk` says so.
    void Steer(Vector3 direction, bool walk);
    void SetBlend(float value);

    float _turnRate = 10;
    float _moveSpeed = 5;
    // The walk slows with the angle still to turn (cosine; none past 90 degrees), so a drag to
    // the side or back turns the character nearly on the spot instead of walking it round an arc.
    bool _slowWhileTurning = false;
    Ref<GameObject> _model;

    Ref<FloatingJoystick> _joystick;
    Ref<Camera> _cam;              // the main camera at creation
    Ref<NavMeshAgent> _pathAgent;  // on the character's own object
    Ref<Animator> _animator;       // on the character's own object unless a class says otherwise
    bool _canMove = false;
};

}  // namespace lifetrail
