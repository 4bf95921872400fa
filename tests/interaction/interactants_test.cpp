// Interactants: when trigger contacts and distances make an interaction, and in which order the
// callbacks run.

#include "call_log.h"
#include "interaction/distance_check_interactant.h"
#include "interaction/interactable.h"
#include "interaction/trigger_interactant.h"
#include "interaction/condition_output_cleaner.h"

namespace lifetrail::test {
namespace {

using Notes_t = std::vector<std::string>;

// Every test starts one frame after the zones, coins and interactants were loaded, with the notes
// already cleared by the base class.
class TriggerInteractants : public SceneTest {
protected:
    TriggerInteractants() {
        Load("triggers.json");
        Frames(1);
    }
    /// Puts the object into the zone for a few frames, then takes it far away again.
    void Visit(std::string_view object, std::string_view zone, int framesInside = 1) {
        // Moving alone makes no contact: frames have to be stepped both inside the zone and after
        // leaving it. Without the last frame, a second Visit would bring the object back before
        // the engine had stepped with it outside, so it would not count as a new entry.
        MoveTo(object, Find(zone).transform().position());
        Frames(framesInside);
        MoveTo(object, Vector3(-100, 0, 0));
        Frames(1);
    }
};

TEST_F(TriggerInteractants, OnceOnlyInteractantFiresEachInteractableOnceWithItsOwnCallbackFirst) {
    Visit("Coin", "Once");
    Visit("Coin", "Once");
    Visit("OtherCoin", "Once");
    // Coin's second visit adds nothing, while OtherCoin still fires afterwards, so the limit holds
    // for each interactable and not for the whole zone.
    EXPECT_EQ(Notes(), (Notes_t{"once", "coin", "once", "other"}));
}

TEST_F(TriggerInteractants, AlwaysInteractantFiresOnEveryEntryButNotWhileStayingOrLeaving) {
    Visit("Coin", "Always", 5);
    Visit("Coin", "Always", 1);
    // Five frames inside give one pair of notes, just as one frame does; the second pair comes
    // from the second entry.
    EXPECT_EQ(Notes(), (Notes_t{"always", "coin", "always", "coin"}));
}

TEST_F(TriggerInteractants, InteractableOnTheColliderParentIsNotFound) {
    Visit("Crate/Shell", "Once");
    Visit("Crate/Shell", "Always");
    EXPECT_TRUE(Notes().empty());
}

TEST_F(TriggerInteractants, DisabledInteractantIgnoresContactsForGood) {
    Find<TriggerInteractant>("Always").DisableInteraction();
    Visit("Coin", "Always");
    EXPECT_TRUE(Notes().empty());
}

TEST_F(TriggerInteractants, DisabledInteractableIsNeverFiredAgainWhileItsObjectStays) {
    Visit("Coin", "Once");
    Find<Interactable>("Coin").DisableInteraction();
    Frames(1);
    EXPECT_EQ(Find("Coin").GetComponent<Interactable>(), nullptr);
    Visit("Coin", "Once");
    // The zone "Once" would stay silent for Coin anyway, since it has already fired there. This
    // visit to "Always" is the one that shows the interactable is gone.
    Visit("Coin", "Always");
    EXPECT_EQ(Notes(), (Notes_t{"once", "coin"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TriggerInteractants, CleanerRemovesTheListedInteractablesButNotTheirObjects) {
    Find<ConditionOutputCleaner>("Cleaner").ClearInteractables();
    Frames(1);
    for (const char* name : {"Coin", "OtherCoin"}) {
        EXPECT_EQ(Find(name).GetComponent<Interactable>(), nullptr) << name;
        Visit(name, "Always");
    }
    Find<ConditionOutputCleaner>("Cleaner").ClearInteractables();  // the list still names them
    Frames(1);
    // Not even the zone's own "always" note is written: an interactant that finds no interactable
    // runs neither callback.
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(log.Errors().empty());
}

class DistanceInteractants : public SceneTest {
protected:
    DistanceInteractants() {
        Load("distances.json");
        Frames(1);
    }
};

// B is moved before A, yet A's notes come first, so the order is that of the list and not of
// arrival. The five further frames in range must add nothing to the four notes.
TEST_F(DistanceInteractants, TwoArrivingInOneFrameFireInListOrderEachOnceAndTheEdgeCounts) {
    MoveTo("B", Vector3(0, 1.5f, 0));  // height counts
    MoveTo("A", Vector3(0, 0, 2));     // exactly at the distance
    Frames(1);
    EXPECT_EQ(Notes(), (Notes_t{"seeker", "a", "seeker", "b"}));
    Frames(5);
    EXPECT_EQ(Notes().size(), 4u);
}

TEST_F(DistanceInteractants, JustOutsideTheDistanceNothingHappens) {
    MoveTo("A", Vector3(0, 0, 2.001f));
    // Each axis alone is within 2, but the root of 1.5² + 1.5² is about 2.12, so B is outside.
    MoveTo("B", Vector3(1.5f, 1.5f, 0));  // 2.12 away in 3D
    Frames(3);
    EXPECT_TRUE(Notes().empty());
}

// Only the component is destroyed; object A still moves into range and must stay silent. B comes
// after A in the list, so a dead entry must not end the pass.
TEST_F(DistanceInteractants, DestroyedEntryIsDroppedAndTheOthersStillWork) {
    Destroy(Find<Interactable>("A"));
    Frames(1);
    MoveTo("A", Vector3(0, 0, 1));
    MoveTo("B", Vector3(0, 0, 1));
    Frames(2);
    EXPECT_EQ(Notes(), (Notes_t{"seeker", "b"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DistanceInteractants, InactiveCheckWaitsForEnableDistanceCheck) {
    Frames(3);  // C stands within range all along
    EXPECT_TRUE(Notes().empty());
    Find<DistanceCheckInteractant>("Sleeper").EnableDistanceCheck();
    Frames(2);
    EXPECT_EQ(Notes(), (Notes_t{"sleeper", "c"}));
}

TEST_F(DistanceInteractants, CheckerFiresEveryNearFrameOrOnceWhenItDisablesItself) {
    MoveTo("Walker", Vector3(0, 0, -48.5f));  // exactly 1.5 away
    Frames(3);
    MoveTo("Walker", Vector3(0, 0, -20));
    Frames(2);
    // The first frame fires both checkers, the next two only the repeating one, and the two frames
    // far away add nothing.
    EXPECT_EQ(Notes(), (Notes_t{"repeating", "single", "repeating", "repeating"}));
}

}  // namespace
}  // namespace lifetrail::test
