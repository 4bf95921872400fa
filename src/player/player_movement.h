#pragma once
// PlayerMovement: the player character of a segment, steered with the on-screen joystick through
// its path-finding agent. Segment phases: before start hides the body, start animates it in
// (0.3 s delay, 0.5 s spin and grow) and then lets it move, end animates it out (0.8 s delay,
// 0.5 s spin and shrink) and switches its object off.
//
// Per frame while it may move: the stick (world axes, or the main camera's) gives a direction;
// the character turns towards it about the vertical axis by _turnRate x frame time and walks
// along its own facing at _moveSpeed x stick deflection while its agent is on the mesh; the
// animation parameter "Blend" follows the deflection. A scene without a joystick gives no input.

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/floating_joystick.h"
#include "segments/segment_element.h"

namespace lifetrail {

class PlayerMovement : public SegmentElement {
    LT_REFLECT(PlayerMovement);

public:
    static const int Blend;  // the animation parameter id of "Blend"

    /// Raised when the appear animation has finished.
    Event<> OnPlayerActive;

    /// Places, shows and animates the character in; then it may move.
    void ActivatePlayer();
    /// Shows and animates in a character that takes over from oldPlayer (may be null); it
    /// moves once something calls EnableMovement.
    void EnablePlayer(Transform* oldPlayer);
    /// Stops the character and animates it out; its object is switched off at the end.
    void DisablePlayer();
    void HidePlayerRenderer();
    void DisableMovementTemporary();
    void EnableMovement() { _canMove = true; }
    void DisableMovement();
    void DecreaseSpeed(float toSpeed) { _moveSpeed = toSpeed; }
    /// The input direction of the last per-frame step (zero while the stick is released).
    Vector3 GetDirection() const { return _dir; }
    bool CanMove() const { return _canMove; }
    void SegmentBeforeStart() override { HidePlayerRenderer(); }
    void SegmentStart() override { ActivatePlayer(); }
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override { DisablePlayer(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void AnimateIn(bool letMoveAtEnd);
    void SubscribeJoystick(FloatingJoystick* joystick);
    void UnsubscribeJoystick();
    void SetBlend(float value);

    float _turnRate = 10;
    float _moveSpeed = 5;
    Ref<GameObject> _model;
    bool _isNonCameraDirection = false;

    Ref<FloatingJoystick> _joystick;  // found at activation
    Ref<Camera> _cam;                 // the main camera at creation
    Ref<NavMeshAgent> _pathAgent;     // on the character's own object
    Ref<Animator> _animator;          // on the character's own object unless one was handed over
    bool _canMove = false;
    Vector3 _dir{0, 0, 0};
};

}  // namespace lifetrail
