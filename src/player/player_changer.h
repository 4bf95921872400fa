#pragma once
// PlayerChanger: swaps the character of a segment for another one, in three designer steps: the
// old one spins away, the new one shows up where the old one stands, and the segment takes the
// new one as its player (for later gates, restarts and lives).

#include "shell/game.h"

namespace lifetrail {

class PlayerMovement;
class Segment;

class PlayerChanger : public Component {
    LT_REFLECT(PlayerChanger);

public:
    void DisableOldPlayer();
    void EnableNewPlayer();
    void ChangeSegmentPlayer();

private:
    Ref<PlayerMovement> oldPlayer;
    Ref<PlayerMovement> newPlayer;
    Ref<Segment> segment;
};

}  // namespace lifetrail
