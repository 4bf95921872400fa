// The yard's props: the winning and the losing slot machine, the fire that water puts out, the
// award that falls and ends the life, the sauna, the drinker's bottle, and props that lack what
// they need.

#include <functional>

#include "platform/anim/animator.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/scene/particle_system.h"
#include "scenario/minigames/award_fall.h"
#include "scenario/minigames/drink_animation.h"
#include "scenario/minigames/machine_coins.h"
#include "scenario/minigames/sauna.h"
#include "scenario/minigames/slot_machine.h"
#include "scenario/minigames/tree.h"
#include "yard_fixture.h"

namespace lifetrail::test {
namespace {

using Props = YardTest;

// Sets off one yard prop at a time, by calling its operation or by moving a collider onto it, then
// runs the game to just before and just after a deadline and checks what changed. Callbacks show
// up in Notes, which starts empty with the fixture and accumulates through a test, so comparing
// the whole list also catches a callback that fires twice. AngleTo gives the slot machine tests
// the angle in degrees between a local rotation and an Euler goal.
float AngleTo(const Transform& t, Vector3 euler) {
    const Quaternion q = t.localRotation(), goal = Euler(euler);
    // The dot product of two unit quaternions is the cosine of half the angle between them: for a
    // quarter turn it is 0.707, acos gives 45 degrees, and doubling gives 90. fabs is needed
    // because q and -q are the same rotation, and min because rounding can push the value above 1,
    // where acos returns NaN.
    return std::acos(std::min(1.0f, std::fabs(glm::dot(q, goal)))) * 2 * kRad2Deg;
}

TEST_F(Props, WinningMachineSwitchesTheOthersOffWhenItsReelsStartAndStopsOnTheWinningSymbols) {
    At<SlotMachine>("SlotA").RotateSlots();
    EXPECT_FALSE(At<Collider>("SlotA").enabled());  // used once
    EXPECT_TRUE(At<SlotMachine>("SlotB").enabled());
    Run(0.32f);  // the lever is down, the reels start
    EXPECT_LT(AngleTo(Object("Yard/SlotA/Arm").transform(), {90, 0, 0}), 0.01f);
    // The other machine goes off when the reels start, not at the pull: it was still enabled right
    // after RotateSlots.
    EXPECT_FALSE(At<SlotMachine>("SlotB").enabled());
    EXPECT_FALSE(At<Collider>("SlotB").enabled());

    Run(0.04f);  // four turns a second
    // Even 0.04 s at four turns a second is about 58 degrees, so 20 is a loose lower bound that
    // tells a spinning reel from a resting one.
    EXPECT_GT(AngleTo(Object("Yard/SlotA/Reel1").transform(), vec3::zero), 20.0f);
    EXPECT_TRUE(Notes().empty());
    Run(2.0f);  // the 2 s spin is over
    EXPECT_EQ(Notes(), std::vector<std::string>{"won SlotA"});
    EXPECT_TRUE(Object("Yard/SlotA/Win").GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(Object("Yard/SlotA/Lose").GetComponent<ParticleSystem>()->isPlaying());
    // Compared as an angle between rotations, because different Euler triples can describe the
    // same orientation.
    for (const char* reel : {"Yard/SlotA/Reel1", "Yard/SlotA/Reel2"})
        EXPECT_LT(AngleTo(Object(reel).transform(), {-12.763f, 0, 90}), 0.01f) << reel;
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Props, MachineMadeTheWinnerAfterItsReelsStartedStillLoses) {
    At<SlotMachine>("SlotB").RotateSlots();
    Run(0.5f);
    // The reels have been turning since about 0.3 s, and the outcome was settled when they
    // started. Setting the winner now changes neither the losing effect nor SlotA, which stays
    // enabled because a losing spin switches nothing off.
    At<SlotMachine>("SlotB").SetAsWinMachine();
    Run(2.0f);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(Object("Yard/SlotB/Lose").GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(Object("Yard/SlotB/Win").GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_TRUE(At<SlotMachine>("SlotA").enabled());
}

TEST_F(Props, FireShrinksWhileTheWaterStaysKeepsItsProgressAndGoesOutAtATenthOfAUnit) {
    Transform& fire = Object("Yard/Fire").transform();
    Transform& water = Object("Yard/Water").transform();
    const Vector3 away = water.position();
    water.SetPosition(fire.position());
    Run(0.5f);
    EXPECT_NEAR(fire.localScale().x, 1.0f, 0.05f);  // half of its 2, after half of its 1 s
    water.SetPosition(away);
    // Half a second without water: the fire neither grows back nor goes on shrinking, so contact
    // time is kept between visits.
    Run(0.5f);
    EXPECT_NEAR(fire.localScale().x, 1.0f, 0.05f);
    water.SetPosition(fire.position());
    Run(0.4f);  // the step in which the water comes in counts no contact time
    // Contact now totals nearly 0.9 s of the 1 s, which leaves about 2 * (1 - 0.9) = 0.2 of the
    // scale. The fire goes out at 0.1, after 0.95 s of contact, and the next 0.2 s passes that
    // point.
    EXPECT_GT(fire.localScale().x, 0.1f);
    EXPECT_LT(fire.localScale().x, 0.4f);
    EXPECT_TRUE(Notes().empty());
    Run(0.2f);
    EXPECT_EQ(Notes(), std::vector<std::string>{"fire out"});
    // The collider and the emission stop as soon as the fire is out, while the object itself stays
    // active until its remaining size has shrunk away.
    EXPECT_FALSE(At<Collider>("Fire").enabled());
    EXPECT_FALSE(At<ParticleSystem>("Fire").isEmitting());
    Run(0.52f);  // shrunk away in 0.5 s
    EXPECT_FALSE(fire.gameObject().activeSelf());
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Props, FireAuthoredAtATenthOfAUnitGoesOutAtTheFirstContact) {
    Object("Yard/Water").transform().SetPosition(Object("Yard/Ember").transform().position());
    // Far less contact than the 0.95 s the larger fire needs, so it is the starting size that puts
    // this one out.
    Frames(3);  // the contact begins, then the first step inside
    EXPECT_EQ(Notes(), std::vector<std::string>{"ember out"});
}

TEST_F(Props, AwardFallsASecondAfterTheReachAndTheLifeEndsOnePointThreeSecondsLater) {
    At<AwardFall>("Award").EnablePhysics();
    EXPECT_TRUE(At<Animator>("Player").GetBool("ReachTrigger"));
    // Up to 1 s the award is still held by its animator and a kinematic body. Past it the animator
    // is off, the box is solid and the body falls.
    Run(0.98f);
    EXPECT_TRUE(At<Rigidbody>("Award").isKinematic());
    EXPECT_TRUE(At<Animator>("Award").enabled());
    Run(0.04f);
    EXPECT_FALSE(At<Animator>("Award").enabled());
    const BoxCollider& box = At<BoxCollider>("Award");
    EXPECT_FALSE(box.isTrigger());
    EXPECT_EQ(box.size(), Vector3(0.5f, 0.91f, 0.5f));
    EXPECT_FALSE(At<Rigidbody>("Award").isKinematic());
    // 2.26 s after the call. The failure is due at 1 + 1.3 = 2.3 s, and the next Run reaches 2.32
    // s.
    Run(1.24f);
    EXPECT_LT(Object("Yard/Award").transform().position().y, 2.5f);  // falling
    EXPECT_FALSE(SegmentAt("Yard").IsFailed);
    Run(0.06f);
    EXPECT_TRUE(SegmentAt("Yard").IsFailed);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Props, SaunaTurnsItsNeedleTheLongWayAndCallsBackAfterTwentySecondsWhateverItsTime) {
    At<Sauna>("Sauna").StartSauna();
    EXPECT_TRUE(Object("Yard/Sauna/Fog").GetComponent<ParticleSystem>()->isPlaying());
    Run(15.0f);  // half of the needle's 30 s: 0.75 of the way with the default ease
    // The needle goes from 0 to 255 degrees, and 0.75 * 255 = 191.25. The shorter way to the same
    // heading would run backwards through 105 degrees and read about 281 here.
    EXPECT_NEAR(Object("Yard/Sauna/Needle").transform().localEulerAngles().y, 191.25f, 1.0f);
    // The fog grows evenly from 1 to 5 over 45 s, so after 15 s it has gained a third of 4.
    EXPECT_NEAR(Object("Yard/Sauna/Fog").transform().localScale().x, 1 + 4 / 3.0f, 0.02f);  // 45 s to 5
    Run(4.96f);
    EXPECT_TRUE(Notes().empty());
    Run(0.06f);
    EXPECT_EQ(Notes(), std::vector<std::string>{"sauna"});
    // Takes the needle past its 30 s to rest at 255. The callback came at 20 s, before the needle
    // was done, and the unchanged notes show that it does not come again.
    Run(10.0f);
    EXPECT_NEAR(Object("Yard/Sauna/Needle").transform().localEulerAngles().y, 255.0f, 0.01f);
    EXPECT_EQ(Notes(), std::vector<std::string>{"sauna"});
}

TEST_F(Props, DrinkerDropsTheBottleWhichFallsThroughTheDrinkerToTheGround) {
    Animator& drinker = At<Animator>("Toper");
    At<DrinkAnimation>("Toper").PlayDrinkAnimation();
    EXPECT_FLOAT_EQ(drinker.GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(drinker.GetBool("DrinkTrigger"));
    Run(0.98f);
    EXPECT_FALSE(drinker.GetBool("DrinkDownTrigger"));
    Run(0.04f);
    EXPECT_TRUE(drinker.GetBool("DrinkDownTrigger"));
    // Found directly under Yard once it has been dropped, so it no longer follows the drinker.
    Transform& bottle = Object("Yard/Bottle").transform();  // now under the root of the drinker's hierarchy
    const Collider& glass = *bottle.gameObject().GetComponent<Collider>();
    EXPECT_TRUE(glass.enabled());
    EXPECT_FALSE(glass.isTrigger());
    // A fatal check, as the fall tested below depends on the bottle having a body.
    ASSERT_NE(bottle.gameObject().GetComponent<Rigidbody>(), nullptr);
    // 1.48 s after the start. The drinking layer keeps its full weight until 0.5 s after the drop,
    // and the next Run crosses that point at 1.52 s.
    Run(0.46f);
    EXPECT_FLOAT_EQ(drinker.GetLayerWeight(1), 1.0f);
    Run(0.04f);
    EXPECT_FLOAT_EQ(drinker.GetLayerWeight(1), 0.0f);
    Run(1.0f);
    EXPECT_LT(bottle.position().y, 0.3f);  // on the floor, not stopped by the drinker's own collider
    EXPECT_NEAR(bottle.position().z, -9.8f, 0.3f);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Props, PropsMissingWhatTheyWorkOnLogOneErrorAndDoNothing) {
    struct Case {
        const char* prop;
        std::function<void()> use;
    };
    // The lambdas put off the lookup and the call until the loop runs them, after the log has been
    // cleared for that case.
    const Case cases[] = {
        {"MachineCoins", [] { At<MachineCoins>("Coins").PopCoin(); }},
        {"DrinkAnimation", [] { At<DrinkAnimation>("Drinker").PlayDrinkAnimation(); }},
        {"Tree", [] { At<Tree>("BareTree").GrowTree(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        log.Clear();
        c.use();
        // Leaves time for a delayed step to log a second error, which the count of one would
        // catch.
        Run(0.5f);
        // Fatal because the next line reads element 0, which does not exist if nothing was logged.
        ASSERT_EQ(GameErrors().size(), 1u);
        EXPECT_NE(GameErrors()[0].find(c.prop), std::string::npos) << GameErrors()[0];
    }
    // The missing part is noticed before anything changes: the tree's collider is still on,
    // whereas planting turns it off, and the drinking layer was not raised to 1.
    EXPECT_TRUE(At<Collider>("BareTree").enabled());
    EXPECT_FLOAT_EQ(At<Animator>("Drinker").GetLayerWeight(1), 0.0f);
}

}  // namespace
}  // namespace lifetrail::test
