/*
 * Reads the joystick each frame, turns it into a direction and passes that to the shared steering,
 * then advances the footsteps. Input starts only after ActivatePlayer or EnablePlayer has
 * connected a joystick; both then play the entrance.
 */
#include "player/player_movement.h"

#include "player/player_ragdoll.h"

#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "shell/game_sounds.h"
#include "shell/scene_instance.h"

namespace lifetrail {

void PlayerMovement::Awake() {
    SegmentCharacter::Awake();
    // A character on the puppet ragdoll rig keeps its animator on its second child.
    const PlayerRagdoll* ragdoll = GetComponent<PlayerRagdoll>();
    // Runs after the base class so that this choice of animator stands. The second child is index
    // 1, hence the test for more than one child.
    if (ragdoll && ragdoll->UsesNewRagdollSystem() && transform().childCount() > 1)
        _animator = transform().GetChild(1).gameObject().GetComponent<Animator>();
}

void PlayerMovement::Update() {
    NavMeshAgent* agent = _pathAgent.Get();
    if (!_canMove || !agent) return;
    FloatingJoystick* joystick = _joystick.Get();
    if (!joystick) return;  // a scene without a joystick gives no input

    const Vector3 forward = _isNonCameraDirection ? vec3::forward : _cam->transform().forward();
    const Vector3 right = _isNonCameraDirection ? vec3::right : _cam->transform().right();
    _dir = forward * joystick->Vertical() + right * joystick->Horizontal();
    Steer(_dir, agent->isOnNavMesh());
    // Paced by the agent's real speed, not the stick, so a blocked character does not step at full
    // pace.
    _footsteps.Advance(Magnitude(agent->velocity()), Time::deltaTime());
}

void PlayerMovement::ActivatePlayer() {
    PlaceForStart();
    FloatingJoystick* joystick = FindFirstObjectByType<FloatingJoystick>();
    // Falls back on the controller's reference when the search finds nothing; with no controller
    // either, null is passed on.
    if (!joystick)
        if (SegmentController* controller = SceneInstance<SegmentController>::Find()) joystick = controller->Joystick().Get();
    SubscribeJoystick(joystick);
    AnimateIn(true);
}

void PlayerMovement::EnablePlayer(Transform* oldPlayer) {
    // Position is taken over before the agent is enabled, so the agent starts from the new spot.
    if (oldPlayer) transform().SetPositionAndRotation(oldPlayer->position(), oldPlayer->rotation());
    if (NavMeshAgent* agent = _pathAgent.Get()) agent->SetEnabled(true);
    SubscribeJoystick(FindFirstObjectByType<FloatingJoystick>());
    AnimateIn(false);
}

LT_REGISTER_COMPONENT(PlayerMovement, SegmentCharacter) {
    field("_isNonCameraDirection", &PlayerMovement::_isNonCameraDirection);
}

}  // namespace lifetrail
