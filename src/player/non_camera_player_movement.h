#pragma once
// NonCameraPlayerMovement: a reduced segment player. It steers like PlayerMovement with these
// differences: the stick always maps to the main camera's axes; the per-frame step needs only the
// movement flag (an agent missing then stops the operation) and moves the agent without asking
// whether it is on the mesh; the animator is always the one on its own object; the joystick is
// always the segment controller's; there is no EnablePlayer and no GetDirection.

#include "player/segment_character.h"

namespace lifetrail {

class NonCameraPlayerMovement : public SegmentCharacter {
    LT_REFLECT(NonCameraPlayerMovement);

public:
    /// The input direction of the last per-frame step.
    Vector3 dir{0, 0, 0};

    void ActivatePlayer() override;

protected:
    void Update() override;
};

}  // namespace lifetrail
