/*
 * Forwards three separately callable steps to the two characters and the segment.
 */
#include "player/player_changer.h"

#include "player/player_movement.h"
#include "segments/segment.h"

namespace lifetrail {

void PlayerChanger::DisableOldPlayer() { oldPlayer->DisablePlayer(); }

// The old character's transform is read when this is called, so that object must still exist,
// though it may already be animating out.
void PlayerChanger::EnableNewPlayer() { newPlayer->EnablePlayer(&oldPlayer->transform()); }

void PlayerChanger::ChangeSegmentPlayer() { segment->SetSegmentPlayer(newPlayer); }

LT_REGISTER_COMPONENT(PlayerChanger, Component) {
    field("oldPlayer", &PlayerChanger::oldPlayer);
    field("newPlayer", &PlayerChanger::newPlayer);
    field("segment", &PlayerChanger::segment);
    method("DisableOldPlayer", &PlayerChanger::DisableOldPlayer);
    method("EnableNewPlayer", &PlayerChanger::EnableNewPlayer);
    method("ChangeSegmentPlayer", &PlayerChanger::ChangeSegmentPlayer);
}

}  // namespace lifetrail
