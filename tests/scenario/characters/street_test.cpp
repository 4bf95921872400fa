// The street stage: the bully's slap and its cancellation, the dealer's vehicle choice and drop,
// and the guard's patrol loop.

#include <cmath>
#include <functional>
#include <vector>

#include "call_log.h"
#include "support/log_capture.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "player/player_movement.h"
#include "player_fixture.h"
#include "scenario/characters/npc_salesman.h"

namespace lifetrail::test {
namespace {

class Street : public PlayerTest {
protected:
    Street() {
        Content().SetRoot(CHARACTER_FIXTURES);
        CallLog::notes.clear();
        LoadLevel("street.json");
        Run(1.0f);  // the player has appeared
    }
    static PlayerMovement& player() { return *Object("Street/Player").GetComponent<PlayerMovement>(); }
    static Animator& playerAnimator() { return *player().GetComponent<Animator>(); }
    static Collider& KidCollider(const std::string& kid) { return *Object("Street/" + kid).GetComponent<Collider>(); }
    static Rigidbody& KidBody(const std::string& kid) { return *Object("Street/" + kid + "/Body").GetComponent<Rigidbody>(); }
    void StepUntilSlapping() {
        lt::test::StepUntil(engine, [] { return !player().CanMove(); }, 200, kFrame);
        ASSERT_FALSE(player().CanMove()) << "no slap";
    }
};

TEST_F(Street, BullySlapsTheKidItWalksIntoWhichFallsHalfASecondLaterAndWalksOn) {
    HoldStick({0, 1});
    StepUntilSlapping();
    EXPECT_FLOAT_EQ(playerAnimator().GetLayerWeight(1), 1.0f);
    EXPECT_TRUE(playerAnimator().GetBool("SlapTrigger"));

    Run(0.46f);
    EXPECT_TRUE(KidCollider("Kid1").enabled());
    EXPECT_FALSE(player().CanMove());
    Run(0.06f);
    EXPECT_FALSE(KidCollider("Kid1").enabled());
    EXPECT_FALSE(Object("Street/Kid1").GetComponent<Animator>()->enabled());
    EXPECT_EQ(CallLog::notes, std::vector<std::string>{"kid1 down"});
    EXPECT_TRUE(player().CanMove());
    Frames(2);
    EXPECT_NEAR(KidBody("Kid1").velocity().y, 3.0f, 1e-3f);  // impulse 6 on a body of mass 2, along the kid's up

    Run(0.5f);  // half way through the fade of the slap layer
    EXPECT_GT(playerAnimator().GetLayerWeight(1), 0.05f);
    EXPECT_LT(playerAnimator().GetLayerWeight(1), 0.95f);
    Run(0.6f);
    EXPECT_LT(playerAnimator().GetLayerWeight(1), 0.01f);
    EXPECT_GT(player().transform().position().z, 3.5f);  // walked on through the fallen kid
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Street, ASecondKidTouchedDuringASlapCancelsTheFirstKidsFall) {
    Object("Street/Kid1").transform().SetPosition(player().transform().position());
    StepUntilSlapping();
    Run(0.2f);
    Object("Street/Kid2").transform().SetPosition(player().transform().position());
    Run(0.44f);
    EXPECT_TRUE(CallLog::notes.empty());  // the first slap's wait has passed, but was cut short
    Run(0.1f);
    EXPECT_EQ(CallLog::notes, std::vector<std::string>{"kid2 down"});
    Run(1.0f);
    EXPECT_EQ(CallLog::notes, std::vector<std::string>{"kid2 down"});
    EXPECT_TRUE(KidCollider("Kid1").enabled());
    EXPECT_FALSE(KidCollider("Kid2").enabled());
}

TEST_F(Street, DealerDropsTheChosenVehicleOnlyOnAColourChoice) {
    NpcSalesman& dealer = *Object("Street/Dealer").GetComponent<NpcSalesman>();
    struct Case {
        const char* name;
        std::vector<void (NpcSalesman::*)()> calls;
        const char* dropped;  // null: nothing
    };
    const Case cases[] = {
        {"a colour alone drops a car", {&NpcSalesman::BlueColor}, "BlueCar(Clone)"},
        {"a vehicle alone drops nothing", {&NpcSalesman::SelectHelicopter}, nullptr},
        {"the chosen vehicle in the chosen colour", {&NpcSalesman::GreenColor}, "GreenHelicopter(Clone)"},
        {"the last vehicle choice counts", {&NpcSalesman::SelectYacht, &NpcSalesman::SelectCar, &NpcSalesman::SelectYacht,
                                             &NpcSalesman::RedColor}, "RedYacht(Clone)"},
        {"the colour choice alone keeps the vehicle", {&NpcSalesman::SelectCar, &NpcSalesman::GreenColor}, "GreenCar(Clone)"},
    };
    Transform& dealerTransform = dealer.transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 above = player().transform().position() + Vector3(0, 12, 0);
        for (auto call : c.calls) (dealer.*call)();
        ASSERT_EQ(dealerTransform.childCount(), c.dropped ? 1 : 0);
        if (!c.dropped) continue;
        Transform& vehicle = dealerTransform.GetChild(0);
        EXPECT_EQ(vehicle.name(), c.dropped);
        EXPECT_NEAR(Distance(vehicle.position(), above), 0, 1e-4f);
        EXPECT_NEAR(Distance(vehicle.eulerAngles(), vec3::zero), 0, 1e-3f);
        engine.DestroyImmediate(vehicle.gameObject());
    }
}

TEST_F(Street, DroppedVehicleFallsFastOntoTheCharacterWhichIsSqueezedAndTheSegmentFails) {
    Object("Street/Dealer").GetComponent<NpcSalesman>()->RedColor();
    Frames(2);
    // 36 units a second at once, whatever its mass, then gravity.
    EXPECT_NEAR(Object("Street/Dealer/RedCar(Clone)").GetComponent<Rigidbody>()->velocity().y, -36.4f, 0.3f);
    Run(1.0f);
    EXPECT_EQ(player().transform().localScale(), Vector3(2, 0.1f, 2));
    EXPECT_TRUE(SegmentAt("Street").IsFailed);
}

/// Degrees from a to b, the short way.
float AngleBetween(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

TEST_F(Street, GuardWalksItsLegTurnsAboutAndWalksItBackForever) {
    Transform& guard = Object("Street/Guard").transform();
    const Animator& animator = *guard.gameObject().GetComponent<Animator>();
    struct Checkpoint {
        float time;  // from the segment's start
        float z;     // local; the leg runs from -5 to -1
        float yaw;
        const char* set;     // a trigger set by now
        const char* notYet;  // a trigger not set yet
    };
    // Each leg: 0.5 s idle, 2 s walking, 1 s turning (tweens advance from the frame after the one
    // they are made in, so the first leg begins with the segment's start).
    const Checkpoint checkpoints[] = {
        {1.5f, -3, 0, "RunTrigger", "TurnTrigger"},     // half way along the first leg
        {2.7f, -1, 324, "TurnTrigger", "IdleTrigger"},  // turning
        {3.0f, -1, 270, nullptr, "IdleTrigger"},     // half way round
        {3.6f, -1, 180, "IdleTrigger", nullptr},        // turned about, idle again
        {3.9f, -1, 180, nullptr, nullptr},
        {5.0f, -3, 180, nullptr, nullptr},              // half way back
        {7.1f, -5, 0, nullptr, nullptr},                // back and turned about again
        {8.5f, -3, 0, nullptr, nullptr},                // and the loop goes on
    };
    const float start = SegmentAt("Street").SegmentStartTime;
    for (const Checkpoint& c : checkpoints) {
        SCOPED_TRACE(c.time);
        Run(start + c.time - Time::time());
        EXPECT_NEAR(guard.localPosition().z, c.z, 0.1f);
        EXPECT_NEAR(guard.localPosition().x, 10, 1e-3f);
        EXPECT_LT(AngleBetween(guard.localEulerAngles().y, c.yaw), 3.0f);
        if (c.set) {
            EXPECT_TRUE(animator.GetBool(c.set));
        }
        if (c.notYet) {
            EXPECT_FALSE(animator.GetBool(c.notYet));
        }
    }
}

// A stage that has ended is switched off with its guard: the guard stops where it is, and the
// legs it would have walked start nothing (no routine started on an inactive object).
TEST_F(Street, AGuardSwitchedOffMidLegStopsAndStaysQuiet) {
    GameObject& guard = Object("Street/Guard");
    const float start = SegmentAt("Street").SegmentStartTime;
    Run(start + 1.5f - Time::time());  // half way along the first leg
    guard.SetActive(false);
    const Vector3 stopped = guard.transform().localPosition();
    lt::test::LogCapture log;
    Run(10);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(guard.transform().localPosition(), stopped);
}

}  // namespace
}  // namespace lifetrail::test
