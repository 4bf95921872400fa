// The tail: a rope-like chain of slots behind the leader, followers joining once and walking to
// their slot, the limits of the slot list, and squashing by a vehicle.

#include "call_log.h"
#include "platform/anim/animator.h"
#include "player/tail_group_manager.h"
#include "player/tail_part.h"
#include "scenario/characters/vehicle.h"

namespace lifetrail::test {

namespace {

using Notes_t = std::vector<std::string>;

class Tail : public SceneTest {
protected:
    Tail() {
        Load("tail.json");
        Frames(1);
    }
    static Transform& At(std::string_view path) { return Find(path).transform(); }
    static TailGroupManager& leader() { return Find<TailGroupManager>("Leader"); }
    /// Lets the leader stand until the chain has settled.
    void Settle() { Run(3.0f); }
};

TEST_F(Tail, StandingLeaderLeavesEachPointAtTheSpacingInTheDirectionItWasLeft) {
    Settle();  // the chain points start at the origin, straight behind the leader
    EXPECT_NEAR(Distance(At("Slot1").position(), Vector3(0, 0, 4)), 0, 1e-3f);
    EXPECT_NEAR(Distance(At("Slot2").position(), Vector3(0, 0, 3)), 0, 1e-3f);

    for (int i = 0; i < 50; ++i) {  // the leader walks 5 units along +X, then stands
        At("Leader").Translate(Vector3(0.1f, 0, 0), Space::World);
        Frames(1);
    }
    const float lagging = Distance(At("Slot1").position(), At("Leader").position());
    Settle();
    const Vector3 lead = At("Leader").position(), first = At("Slot1").position(), second = At("Slot2").position();
    EXPECT_NEAR(Distance(lead, first), 1.0f, 1e-3f);
    EXPECT_NEAR(Distance(first, second), 1.0f, 1e-3f);
    EXPECT_LT(first.x, lead.x);  // trailing behind the walk
    EXPECT_LT(second.x, first.x);
    EXPECT_GT(lagging, 1.05f);  // while walking, the smoothing lags behind the spacing
}

TEST_F(Tail, FollowerJoinsOnceDancesAndWalksIntoItsSlot) {
    Settle();
    At("Part").SetPosition(At("Leader").position() + Vector3(1.2f, 0, 0));
    Frames(1);
    EXPECT_EQ(Notes(), (Notes_t{"joined", "part"}));
    EXPECT_EQ(At("Part").parent(), &At("Slot1"));
    EXPECT_GT(Distance(At("Part").position(), At("Slot1").position()), 0.3f);  // walking
    Run(1.0f);  // it overlaps the leader's volume all along, but never enters again
    EXPECT_EQ(Notes().size(), 2u);
    EXPECT_EQ(At("Part").localPosition(), vec3::zero);
    EXPECT_EQ(At("Part").localRotation(), Identity());
}

TEST_F(Tail, FollowerWithinReachOfItsSlotSnapsAtOnce) {
    Settle();
    At("Part").SetPosition(At("Slot1").position() + Vector3(0.2f, 0, 0.1f));
    At("Part").SetRotation(Euler(0, 70, 0));
    Frames(1);
    EXPECT_EQ(At("Part").parent(), &At("Slot1"));
    EXPECT_EQ(At("Part").localPosition(), vec3::zero);
    EXPECT_EQ(At("Part").localRotation(), Identity());
}

TEST_F(Tail, FollowerFindingEverySlotTakenStaysOutUntilAddToBodyMakesRoom) {
    for (const char* part : {"Part", "Part2", "Part3"}) {
        At(part).SetPosition(At("Leader").position());
        Frames(1);
    }
    EXPECT_EQ(Notes(), (Notes_t{"joined", "part", "joined", "part2"}));
    EXPECT_EQ(At("Part3").parent(), nullptr);

    leader().AddToBody(At("Extra"));
    leader().AddToBody(At("Beyond"));  // four chain points hold the leader and three slots
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("AddToBody refused"), std::string::npos);

    At("Part3").SetPosition(Vector3(60, 0, 0));  // leaves and comes back
    Frames(1);
    At("Part3").SetPosition(At("Leader").position());
    Frames(1);
    EXPECT_EQ(At("Part3").parent(), &At("Extra"));
    EXPECT_EQ(Notes().back(), "part3");
}

TEST_F(Tail, VehicleSquashesARidingFollowerWhichKeepsFollowingTheChain) {
    Settle();
    At("Part").SetPosition(At("Slot1").position());
    Frames(1);
    At("Truck").SetPosition(At("Part").position());
    Frames(1);
    EXPECT_EQ(At("Part").localScale(), Vector3(2, 0.1f, 2));
    EXPECT_FALSE(Find<Animator>("Part").enabled());

    At("Truck").SetPosition(Vector3(-40, 0, 0));
    At("Leader").SetPosition(Vector3(0, 0, 10));
    Settle();
    EXPECT_NEAR(Distance(At("Part").position(), Vector3(0, 0, 9)), 0, 1e-3f);
    EXPECT_EQ(At("Part").localScale(), Vector3(2, 0.1f, 2));
}

}  // namespace
}  // namespace lifetrail::test
