// Trigger and collision events: which pairs report, enter/stay/exit counts, ignore pairs, and
// colliders leaving the world in the middle of a contact.

#include "physics_fixture.h"

namespace lt {
namespace {

using test::AttachLog;
using test::CountOf;
using test::Kind;
using test::MakeBox;
using test::StepFrames;
using Trace = std::vector<std::string>;

// Each test starts with a fresh engine and an empty trace. Logs attached to several objects append
// to the one trace as "Receiver.Event(Other)", so it holds the events of both sides in the order
// they arrived.
class TriggerTest : public ::testing::Test {
protected:
    /// A kinematic ball moved from x=-3 to x=+3 in 0.1 steps through a 2-wide trigger at 0.
    void CrossTrigger(GameObject& mover, int from = 0, int to = 60) {
        // Both ends are included, so the defaults take 61 steps: i=0 is x=-3, i=30 is x=0 and i=60
        // is x=3. One physics step per position lets the simulation see each of them; moving
        // several times between steps would skip overlaps.
        for (int i = from; i <= to; ++i) {
            mover.transform().SetPosition({-3 + 0.1f * i, 0, 0});
            StepFrames(engine, 1);
        }
    }

    Engine engine;
    Trace trace;
};

TEST_F(TriggerTest, AKinematicBodyCrossingATriggerEntersOnceStaysThenExitsOnce) {
    GameObject& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, Kind::Static, true);
    GameObject& mover = MakeBox("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Kinematic);
    AttachLog(zone, trace);
    AttachLog(mover, trace);
    std::vector<int> enterSteps, exitSteps;
    for (int i = 0; i <= 60; ++i) {
        mover.transform().SetPosition({-3 + 0.1f * i, 0, 0});
        // Remembering the length before the step means the entries from here on were written by
        // step i, which ties an event to a position.
        const size_t before = trace.size();
        StepFrames(engine, 1);
        for (size_t k = before; k < trace.size(); ++k) {
            if (trace[k] == "Zone.OnTriggerEnter(Mover)") enterSteps.push_back(i);
            if (trace[k] == "Zone.OnTriggerExit(Mover)") exitSteps.push_back(i);
        }
    }
    // Overlap spans x in [-1.25, 1.25]: steps 18 to 42 (touching counts as inside).
    EXPECT_EQ(enterSteps, std::vector<int>{18});
    // The half widths add up to 1 + 0.25 = 1.25. Step 17 is at x=-1.3 and still outside, 18 is at
    // -1.2 and inside; 42 is at 1.2 and inside, 43 at 1.3 is the first one out, and the exit comes
    // in that same step.
    EXPECT_EQ(exitSteps, std::vector<int>{43});
    EXPECT_EQ(CountOf(trace, "Mover.OnTriggerEnter(Zone)"), 1);
    EXPECT_EQ(CountOf(trace, "Mover.OnTriggerExit(Zone)"), 1);
    // Stays fall strictly between the two: steps 19 to 42, which is 24. The entering step and the
    // leaving step give no stay of their own.
    EXPECT_EQ(CountOf(trace, "Zone.OnTriggerStay(Mover)"), 43 - 18 - 1);
    EXPECT_EQ(CountOf(trace, "Mover.OnTriggerStay(Zone)"), 43 - 18 - 1);
}

// One row of the rule table: the kinds of the two colliders and whether their overlap is expected
// to give events. The last field has a default so that rows with a solid second collider can leave
// it out.
struct PairCase {
    const char* name;
    Kind trigger;  // the trigger's body
    Kind other;    // the other collider's body
    bool reports;
    bool otherIsTrigger = false;
};
// A failing case names itself, not its bytes.
void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }

class PairRuleTest : public ::testing::TestWithParam<PairCase> {
protected:
    Engine engine;
};

// The two boxes overlap from the start and nothing moves them, so the kinds of body alone decide
// whether events come.
TEST_P(PairRuleTest, TriggerEventsNeedARigidbodyOnOneSide) {
    const PairCase c = GetParam();
    Trace trace;
    GameObject& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, c.trigger, true);
    GameObject& other = MakeBox("Other", {0, 0, 0}, {1, 1, 1}, c.other, c.otherIsTrigger);
    // Without this a dynamic box would start to fall during the three steps and the counts would
    // depend on its motion. A static box has no Rigidbody, hence the null check.
    for (GameObject* o : {&zone, &other})
        if (auto* body = o->GetComponent<Rigidbody>()) body->SetUseGravity(false);
    AttachLog(zone, trace);
    AttachLog(other, trace);
    StepFrames(engine, 3);
    EXPECT_EQ(CountOf(trace, "Zone.OnTriggerEnter(Other)"), c.reports ? 1 : 0);
    EXPECT_EQ(CountOf(trace, "Other.OnTriggerEnter(Zone)"), c.reports ? 1 : 0);
    // The total also catches events the two counts above do not look for, such as an exit or a
    // collision. A reporting pair gives 1 enter and 2 stays to each of two logs, so 6 entries; a
    // silent pair must leave the trace empty.
    EXPECT_EQ(trace.size(), c.reports ? 2u + 4u : 0u) << testing::PrintToString(trace);  // enter, then two stays each
}

// Two static colliders stay silent even when both are triggers. One kinematic or dynamic body is
// enough, whether it is on the trigger's side or the other's.
INSTANTIATE_TEST_SUITE_P(Pairs, PairRuleTest,
                         ::testing::Values(PairCase{"StaticStatic", Kind::Static, Kind::Static, false},
                                           PairCase{"StaticKinematic", Kind::Static, Kind::Kinematic, true},
                                           PairCase{"StaticDynamic", Kind::Static, Kind::Dynamic, true},
                                           PairCase{"KinematicStatic", Kind::Kinematic, Kind::Static, true},
                                           PairCase{"KinematicKinematic", Kind::Kinematic, Kind::Kinematic, true},
                                           PairCase{"TwoStaticTriggers", Kind::Static, Kind::Static, false, true},
                                           PairCase{"StaticAndKinematicTrigger", Kind::Static, Kind::Kinematic, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, PairsEnteringAndLeavingInTheSameStepsEachReportOnce) {
    // Zones 1.2 apart and 1 wide: the mover (0.5 wide) is in two of them at once on the way.
    constexpr int kZones = 4;
    for (int z = 0; z < kZones; ++z)
        AttachLog(MakeBox("Zone" + std::to_string(z), {1.2f * z, 0, 0}, {1, 1, 1}, Kind::Static, true), trace);
    GameObject& mover = MakeBox("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Kinematic);
    AttachLog(mover, trace);
    // -1 marks a zone whose event has not been seen; a later event would overwrite the step, which
    // is why the counts are checked separately below.
    std::vector<int> enterSteps(kZones, -1), exitSteps(kZones, -1);
    int steppedInTwo = 0;
    // Step 100 is x=7, well past the last zone's end at 3.6 + 0.75 = 4.35, so each zone has been
    // left by then.
    for (int i = 0; i <= 100; ++i) {
        mover.transform().SetPosition({-3 + 0.1f * i, 0, 0});
        const size_t before = trace.size();
        StepFrames(engine, 1);
        int stays = 0;
        for (size_t k = before; k < trace.size(); ++k)
            for (int z = 0; z < kZones; ++z) {
                const std::string zone = "Zone" + std::to_string(z);
                if (trace[k] == zone + ".OnTriggerEnter(Mover)") enterSteps[z] = i;
                if (trace[k] == zone + ".OnTriggerExit(Mover)") exitSteps[z] = i;
                if (trace[k] == zone + ".OnTriggerStay(Mover)") ++stays;
            }
        // Two stays in one step mean the mover was already inside both zones before it. For Zone0
        // and Zone1 that holds in steps 36 and 37, since 35 is Zone1's enter. Without such a step
        // the test would not cover overlapping pairs.
        if (stays == 2) ++steppedInTwo;
    }
    EXPECT_GT(steppedInTwo, 0);
    for (int z = 0; z < kZones; ++z) {
        const std::string zone = "Zone" + std::to_string(z);
        EXPECT_EQ(CountOf(trace, zone + ".OnTriggerEnter(Mover)"), 1) << zone;
        EXPECT_EQ(CountOf(trace, zone + ".OnTriggerExit(Mover)"), 1) << zone;
        EXPECT_EQ(CountOf(trace, "Mover.OnTriggerEnter(" + zone + ")"), 1) << zone;
        EXPECT_EQ(CountOf(trace, "Mover.OnTriggerExit(" + zone + ")"), 1) << zone;
        // The same rule as for a single zone: a stay for each step strictly between enter and
        // exit, undisturbed by the neighbouring zones' events.
        EXPECT_EQ(CountOf(trace, zone + ".OnTriggerStay(Mover)"), exitSteps[z] - enterSteps[z] - 1) << zone;
        if (z > 0) {
            EXPECT_LT(enterSteps[z], exitSteps[z - 1]) << zone << " is entered before the last one is left";
        }
    }
}

TEST_F(TriggerTest, AnIgnoredPairNeverReports) {
    GameObject& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, Kind::Static, true);
    GameObject& mover = MakeBox("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Kinematic);
    test::MakeGround();
    GameObject& crate = MakeBox("Crate", {5, 3, 0}, {1, 1, 1}, Kind::Dynamic);
    // Both pairs are set to be ignored before the first step, so no contact exists yet that would
    // have to be forgotten.
    Physics::IgnoreCollision(*zone.GetComponent<Collider>(), *mover.GetComponent<Collider>());
    Physics::IgnoreCollision(*crate.GetComponent<Collider>(), *GameObject::Find("Ground")->GetComponent<Collider>());
    AttachLog(zone, trace);
    AttachLog(mover, trace);
    AttachLog(crate, trace);
    // These 61 steps also drive the crate's fall from y=3. It falls at x=5, away from the zone and
    // the mover's path, so the ground is the one thing it could have collided with.
    CrossTrigger(mover);
    EXPECT_TRUE(trace.empty()) << testing::PrintToString(trace);
    EXPECT_LT(crate.transform().position().y, -1.0f);  // fell through the ground it ignores
}

TEST_F(TriggerTest, IgnoringInsideForgetsThePairAndUnignoringEntersAgain) {
    GameObject& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, Kind::Static, true);
    GameObject& mover = MakeBox("Mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Kinematic);
    AttachLog(zone, trace);
    StepFrames(engine, 1);
    Physics::IgnoreCollision(*zone.GetComponent<Collider>(), *mover.GetComponent<Collider>());
    StepFrames(engine, 3);
    // The overlap goes on for three more steps, yet there is neither a stay nor an exit: ignoring
    // drops the pair silently.
    EXPECT_EQ(trace, (Trace{"Zone.OnTriggerEnter(Mover)"}));
    Physics::IgnoreCollision(*zone.GetComponent<Collider>(), *mover.GetComponent<Collider>(), false);
    StepFrames(engine, 1);
    // Nothing has moved, but the pair was forgotten, so the first step after the ignore is lifted
    // counts as a new enter and not as a stay.
    EXPECT_EQ(trace.back(), "Zone.OnTriggerEnter(Mover)");
    // The setting is lost when a collider leaves the world.
    Physics::IgnoreCollision(*zone.GetComponent<Collider>(), *mover.GetComponent<Collider>());
    // Switching the object off and on takes its collider out of the world and back; no step is
    // needed for the ignore setting to be gone.
    mover.SetActive(false);
    mover.SetActive(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*zone.GetComponent<Collider>(), *mover.GetComponent<Collider>()));
}

TEST_F(TriggerTest, ATriggerDoesNotReportTheBodyItBelongsTo) {
    GameObject& body = MakeBox("Body", {0, 0, 0}, {1, 1, 1}, Kind::Kinematic);
    // The sensor has no body of its own and hangs under Body, so it belongs to Body's Rigidbody
    // and its events reach Body's log. It spans -1 to 1 and completely covers Body's own box.
    MakeBox("Sensor", {0, 0, 0}, {2, 2, 2}, Kind::Static, true, &body.transform());
    // The post spans x from 0.8 to 1.0: inside the sensor, but clear of Body's box, which ends at
    // 0.5. The one expected event can therefore come from the sensor alone.
    MakeBox("Post", {0.9f, 0, 0}, {0.2f, 0.2f, 0.2f});
    AttachLog(body, trace);
    StepFrames(engine, 1);
    EXPECT_EQ(trace, (Trace{"Body.OnTriggerEnter(Post)"}));  // the sensor's own body is left out
}

TEST_F(TriggerTest, DeactivatingInsideATriggerGivesNoExitAndReactivatingEntersAgain) {
    GameObject& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, Kind::Static, true);
    GameObject& mover = MakeBox("Mover", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Kinematic);
    AttachLog(zone, trace);
    StepFrames(engine, 2);
    mover.SetActive(false);
    StepFrames(engine, 3);
    // Two steps gave the enter and one stay. The three steps after the deactivation add nothing,
    // so code that counts enters against exits cannot rely on an exit here.
    EXPECT_EQ(trace, (Trace{"Zone.OnTriggerEnter(Mover)", "Zone.OnTriggerStay(Mover)"}));
    trace.clear();
    mover.SetActive(true);
    StepFrames(engine, 1);
    EXPECT_EQ(trace, (Trace{"Zone.OnTriggerEnter(Mover)"}));
    trace.clear();
    mover.GetComponent<Collider>()->SetEnabled(false);  // disabling the collider: the same
    mover.transform().SetPosition({10, 0, 0});
    // The collider is enabled again only after the move to x=10. The pair was dropped on
    // disabling, so finding the mover outside the zone gives no late exit.
    mover.GetComponent<Collider>()->SetEnabled(true);
    StepFrames(engine, 3);
    EXPECT_TRUE(trace.empty()) << testing::PrintToString(trace);

    // Destroying the body of a collider inside leaves a static collider: no exit either.
    mover.transform().SetPosition({0, 0, 0});
    StepFrames(engine, 1);
    ASSERT_EQ(trace, (Trace{"Zone.OnTriggerEnter(Mover)"}));
    Destroy(*mover.GetComponent<Rigidbody>());  // gone at the end of the next frame, after its step
    StepFrames(engine, 3);
    // The Rigidbody is still there for the first of the three steps, which gives the stay. After
    // that both colliders are static, a pair that does not report, and the old contact ends
    // without an exit.
    EXPECT_EQ(trace, (Trace{"Zone.OnTriggerEnter(Mover)", "Zone.OnTriggerStay(Mover)"}));
}

TEST_F(TriggerTest, DestroyingAnObjectFromItsOwnCallbackIsSafe) {
    test::MakeGround();
    GameObject& ball = MakeBox("Ball", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, Kind::Dynamic);
    // Asks for its own object's destruction while the collision events are being handed out, with
    // the Collision argument still in use by the pass.
    struct SelfDestruct : Component {
        void OnCollisionEnter(const Collision&) override { Destroy(gameObject()); }
    };
    ball.AddComponent<SelfDestruct>();
    // The plain reference must not be used once the ball is destroyed; the Ref compares equal to
    // null then, which is how the test sees that it is gone.
    Ref<GameObject> handle = ball;
    AttachLog(*GameObject::Find("Ground"), trace);
    StepFrames(engine, 60);
    EXPECT_EQ(handle, nullptr);
    // The ground still hears of the landing by the ball's name, once. No stay or exit follows,
    // because the destroyed ball is dropped from the contact.
    EXPECT_EQ(trace, (Trace{"Ground.OnCollisionEnter(Ball)"}));
}

TEST_F(TriggerTest, EventsReachDisabledComponentsOnTheBodysObjectToo) {
    // The collider sits on a child of the body: both objects hear of it.
    GameObject& body = GameObject::Create("Body", nullptr, false);
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    body.SetActive(true);
    GameObject& zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2}, Kind::Static, true);
    MakeBox("Hand", {-5, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Static, false, &body.transform());
    // Disabling a log does not silence it: physics events are delivered to disabled components as
    // well, so both entries are still expected below.
    AttachLog(zone, trace).SetEnabled(false);
    AttachLog(body, trace).SetEnabled(false);
    // Moving the body by 5 carries the hand from x=-5 to 0, into the zone, while the body's own
    // object ends up outside it.
    body.transform().SetPosition({5, 0, 0});
    StepFrames(engine, 1);
    // Which receiver is called first is not part of the rule, so the entries are sorted before
    // comparing. The zone is told of the collider's object, Hand, while the event on the other
    // side reaches Body.
    std::sort(trace.begin(), trace.end());
    EXPECT_EQ(trace, (Trace{"Body.OnTriggerEnter(Zone)", "Zone.OnTriggerEnter(Hand)"}));
}

TEST_F(TriggerTest, CallbacksMayDeactivateObjectsMidPass) {
    GameObject& zone = MakeBox("Zone", {0, 0, 0}, {4, 2, 2}, Kind::Static, true);
    GameObject& a = MakeBox("A", {-1, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Kinematic);
    GameObject& b = MakeBox("B", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, Kind::Kinematic);
    struct Deactivator : Component {
        Trace* trace = nullptr;
        std::vector<GameObject*> targets;
        void OnTriggerEnter(Collider& other) override {
            trace->push_back("enter " + other.gameObject().name());
            // The first enter switches off both movers and the zone that is running this callback,
            // while the other mover's enter from the same step is still waiting.
            for (GameObject* target : targets) target->SetActive(false);
        }
    };
    auto& deactivator = zone.AddComponent<Deactivator>();
    deactivator.trace = &trace;
    deactivator.targets = {&a, &b, &zone};
    StepFrames(engine, 3);
    ASSERT_EQ(trace.size(), 1u);  // the second enter was gathered, then dropped
    EXPECT_FALSE(a.activeInHierarchy() || b.activeInHierarchy() || zone.activeInHierarchy());
    zone.SetActive(true);
    // A stays inactive, so a new enter can only name B. The events dropped earlier are not
    // delivered late.
    b.SetActive(true);
    StepFrames(engine, 1);
    EXPECT_EQ(trace.back(), "enter B");
}

TEST_F(TriggerTest, ALandingBoxCollidesOnceWithContactsAndStays) {
    test::MakeGround();
    GameObject& box = MakeBox("Box", {0, 2, 0}, {1, 1, 1}, Kind::Dynamic);
    auto& log = AttachLog(box, trace);
    Trace groundTrace;
    AttachLog(*GameObject::Find("Ground"), groundTrace);
    StepFrames(engine, 100);
    EXPECT_EQ(CountOf(trace, "Box.OnCollisionEnter(Ground)"), 1);
    EXPECT_EQ(CountOf(groundTrace, "Ground.OnCollisionEnter(Box)"), 1);
    EXPECT_EQ(CountOf(trace, "Box.OnCollisionExit(Ground)"), 0);
    EXPECT_GT(CountOf(trace, "Box.OnCollisionStay(Ground)"), 30);
    // Many stays were traced but one collision is stored, so the stored one describes the landing
    // itself.
    ASSERT_EQ(log.collisions.size(), 1u);
    const Collision& hit = log.collisions[0];
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // before the impact, the ground comes at the box from below
    // This is the other side's body, and the ground has none. In the ground's own record below the
    // same field is the box's Rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The ground sees the same contact from its side.
    const auto& groundLog = *GameObject::Find("Ground")->GetComponent<test::ContactLog>();
    ASSERT_EQ(groundLog.collisions.size(), 1u);
    const Collision& felt = groundLog.collisions[0];
    ASSERT_EQ(felt.contacts.size(), hit.contacts.size());
    EXPECT_NEAR(felt.contacts[0].normal.y, -1.0f, 1e-3f);
    // Compared exactly: the ground's record is the box's with the sign flipped, not a separately
    // computed value.
    EXPECT_EQ(felt.impulse, -hit.impulse);
    EXPECT_EQ(felt.relativeVelocity, -hit.relativeVelocity);
    EXPECT_EQ(felt.rigidbody.Get(), box.GetComponent<Rigidbody>());

    // Cleared so that the count covers the jump alone. An upward speed of 5 lifts the box off
    // within the five steps, and the contact ends with one exit.
    trace.clear();
    box.GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
    StepFrames(engine, 5);
    EXPECT_EQ(CountOf(trace, "Box.OnCollisionExit(Ground)"), 1);
}

TEST_F(TriggerTest, KinematicAgainstStaticNeverCollides) {
    test::MakeGround();
    // Centred at y=0, the box reaches half a unit into the ground, whose top is at 0. Even this
    // deep overlap gives no event, as neither side can be pushed.
    GameObject& mover = MakeBox("Mover", {0, 0, 0}, {1, 1, 1}, Kind::Kinematic);
    AttachLog(mover, trace);
    StepFrames(engine, 5);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace lt
