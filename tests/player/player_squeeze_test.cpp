// A vehicle running the character over on the fixture level: flattened, frozen, the segment
// failed; a second vehicle changes nothing.

#include "platform/anim/animator.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/rigidbody.h"
#include "player/player_movement.h"
#include "player/player_squeeze.h"
#include "player/tail_group_manager.h"
#include "scenario/characters/vehicle.h"
#include "segment_fixture.h"

namespace lifetrail::test {
namespace {

class Squeeze : public SegmentTest {
protected:
    // The squeeze parts are added to the level's player by hand. SetPlayer comes last, when the
    // animator and the tail manager are already on the character.
    Squeeze() {
        LoadLevel("lv.json");
        Run(1.0f);  // the first stage's player has appeared
        GameObject& character = player().gameObject();
        character.AddComponent<Animator>();
        character.AddComponent<TailGroupManager>();
        character.AddComponent<PlayerSqueeze>().SetPlayer();
    }
    static PlayerMovement& player() { return *Object("S1/Player").GetComponent<PlayerMovement>(); }
    // Starts the truck at z = -50, away from the character, so that creating it touches nothing.
    // It is kinematic, so it stays there until RunOver places it.
    static GameObject& Truck(const std::string& name) {
        GameObject& truck = GameObject::Create(name);
        truck.transform().SetPosition(Vector3(0, 0, -50));
        truck.AddComponent<Rigidbody>().SetIsKinematic(true);
        truck.AddComponent<BoxCollider>();
        truck.AddComponent<Vehicle>();
        return truck;
    }
    // Puts the truck right on the character and steps once, so the contact has to be noticed
    // within that single frame.
    void RunOver(GameObject& truck) {
        truck.transform().SetPosition(player().transform().position());
        engine.Step(kFrame);
    }
};

TEST_F(Squeeze, VehicleFlattensAndFreezesTheCharacterAndFailsTheSegment) {
    GameObject& character = player().gameObject();
    // The run-over is expected to arrive as a trigger contact, so the test stops here if the
    // level's collider is a solid one.
    ASSERT_TRUE(character.GetComponent<Collider>()->isTrigger());
    RunOver(Truck("Truck"));
    EXPECT_EQ(character.transform().localScale(), Vector3(2, 0.1f, 2));
    EXPECT_FALSE(character.GetComponent<Collider>()->enabled());
    EXPECT_FALSE(character.GetComponent<TailGroupManager>()->enabled());
    EXPECT_FALSE(character.GetComponent<Animator>()->enabled());
    EXPECT_FALSE(player().enabled());  // DisableMovement switches the movement off
    EXPECT_TRUE(SegmentAt("S1").IsFailed);
    // Checks the last line, so nothing else may be logged to this list after the failure.
    EXPECT_TRUE(DebugLines().back().ends_with("sec: Failed"));
}

TEST_F(Squeeze, SecondVehicleFindsTheColliderOffAndNothingHappensAgain) {
    RunOver(Truck("Truck"));
    // Taken after the first hit, so the test compares against whatever that hit logged and does
    // not rely on a fixed number.
    const int failed = log.Count(": Failed");
    RunOver(Truck("Second truck"));
    // Half a second more gives a delayed reaction to the second truck time to show up before the
    // count is compared.
    Run(0.5f);
    EXPECT_EQ(log.Count(": Failed"), failed);
    EXPECT_TRUE(GameErrors().empty());
}

}  // namespace
}  // namespace lifetrail::test
