#pragma once
// NonCameraPlayerMovement: a reduced segment player. It steers like PlayerMovement with these
// differences: the stick always maps to the main camera's axes; the per-frame step needs only the
// movement flag (an agent missing then stops the operation) and moves the agent without asking
// whether it is on the mesh; the animator is always the one on its own object; the joystick is
// always the segment controller's; there is no EnablePlayer and no GetDirection.

#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/scene/camera.h"
#include "platform/ui/floating_joystick.h"
#include "segments/segment_element.h"

namespace lifetrail {

class NonCameraPlayerMovement : public SegmentElement {
    LT_REFLECT(NonCameraPlayerMovement);

public:
    /// Raised when the appear animation has finished.
    Event<> OnPlayerActive;
    /// The input direction of the last per-frame step.
    Vector3 dir{0, 0, 0};

    void ActivatePlayer();
    void DisablePlayer();
    void HidePlayerRenderer();
    void DisableMovementTemporary();
    void EnableMovement() { _canMove = true; }
    void DisableMovement();
    void DecreaseSpeed(float toSpeed) { _moveSpeed = toSpeed; }
    bool CanMove() const { return _canMove; }

    void SegmentBeforeStart() override { HidePlayerRenderer(); }
    void SegmentStart() override { ActivatePlayer(); }
    void SegmentBeforeEnd() override {}
    void SegmentEnd() override { DisablePlayer(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetBlend(float value);
    void UnsubscribeJoystick();

    float _turnRate = 10;
    float _moveSpeed = 5;
    Ref<GameObject> _model;

    Ref<FloatingJoystick> _joystick;  // the segment controller's, at activation
    Ref<Camera> _cam;                 // the main camera at creation
    Ref<NavMeshAgent> _pathAgent;     // on the character's own object
    Ref<Animator> _animator;          // on the character's own object
    bool _canMove = false;
};

}  // namespace lifetrail
