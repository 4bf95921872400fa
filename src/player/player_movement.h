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

#include "player/segment_character.h"
#include "shell/game_sounds.h"

namespace lifetrail {

class PlayerMovement : public SegmentCharacter {
    LT_REFLECT(PlayerMovement);

public:
    /// Places, shows and animates the character in; then it may move.
    void ActivatePlayer() override;
    /// Shows and animates in a character that takes over from oldPlayer (may be null); it
    /// moves once something calls EnableMovement.
    void EnablePlayer(Transform* oldPlayer);
    /// The input direction of the last per-frame step (zero while the stick is released).
    Vector3 GetDirection() const { return _dir; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _isNonCameraDirection = false;
    Vector3 _dir{0, 0, 0};
    Footsteps _footsteps;
};

}  // namespace lifetrail
