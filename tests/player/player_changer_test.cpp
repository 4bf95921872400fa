// The character swap: the new character takes the old one's place and facing, and the segment
// hands its later gates, restarts and lives to it.

#include "call_log.h"
#include "player/player_changer.h"
#include "player/player_movement.h"
#include "segments/segment.h"

namespace lifetrail::test {
namespace {

class Swap : public SceneTest {
protected:
    Swap() {
        Load("body.json");
        Frames(1);
    }
    static PlayerChanger& changer() { return Find<PlayerChanger>("Stage/Changer"); }
};

TEST_F(Swap, NewCharacterShowsUpWhereTheOldOneStandsAndBecomesTheSegmentsPlayer) {
    Transform& old = Find("Stage/Old").transform();
    changer().EnableNewPlayer();
    Run(1.0f);
    Transform& fresh = Find("Stage/New").transform();
    EXPECT_NEAR(Distance(fresh.position(), old.position()), 0, 1e-4f);
    EXPECT_LT(Angle(fresh.rotation(), old.rotation()), 0.01f);

    EXPECT_EQ(Find<Segment>("Stage").SegmentPlayer(), &Find<PlayerMovement>("Stage/Old"));
    changer().ChangeSegmentPlayer();
    EXPECT_EQ(Find<Segment>("Stage").SegmentPlayer(), &Find<PlayerMovement>("Stage/New"));
}

TEST_F(Swap, OldCharacterStopsAndIsSwitchedOff) {
    PlayerMovement& old = Find<PlayerMovement>("Stage/Old");
    changer().DisableOldPlayer();
    EXPECT_FALSE(old.CanMove());
    Run(2.0f);
    EXPECT_FALSE(old.gameObject().activeSelf());
}

}  // namespace
}  // namespace lifetrail::test
