/*
 * Each frame matches the overlay to whether the character can move, then turns a tap into the
 * game-start event. The event comes back through OnGameStart, so a start raised elsewhere hides
 * the overlay too.
 */
#include "screens/press_to_start.h"

#include "platform/input/input.h"
#include "player/player_movement.h"
#include "segments/segment.h"
#include "segments/segment_controller.h"
#include "shell/event_manager.h"
#include "shell/scene_instance.h"

namespace lifetrail {

void PressToStart::OnEnable() { EventManager::OnGameStart.Add(this, &PressToStart::OnGameStart); }

void PressToStart::OnDisable() { EventManager::OnGameStart.Remove(this, &PressToStart::OnGameStart); }

bool PressToStart::CharacterReady() {
    const SegmentController* controller = SceneInstance<SegmentController>::Find();
    const Segment* current = controller ? controller->CurrentSegment().Get() : nullptr;
    // A scene without a controller counts as ready, and so does a segment whose player is not a
    // PlayerMovement; only a controller still waiting for its first segment holds the overlay back
    // here.
    if (controller && !current) return false;  // the first stage has not started yet
    const auto* player = current ? dynamic_cast<const PlayerMovement*>(current->SegmentPlayer().Get()) : nullptr;
    return !player || player->CanMove();
}

void PressToStart::Update() {
    // After the start this return keeps the next line from showing the overlay again.
    if (!_preGameCanvas || _started) return;
    if (const bool ready = CharacterReady(); _preGameCanvas->activeSelf() != ready) _preGameCanvas->SetActive(ready);
    // Only a tap on the overlay while it is up starts the game.
    if (Input::GetPointerDown() && _preGameCanvas->activeInHierarchy()) EventManager::GameStartEvent();
}

void PressToStart::OnGameStart() {
    _started = true;
    if (_preGameCanvas) _preGameCanvas->SetActive(false);
}

LT_REGISTER_COMPONENT(PressToStart, Component) { field("_preGameCanvas", &PressToStart::_preGameCanvas); }

}  // namespace lifetrail
