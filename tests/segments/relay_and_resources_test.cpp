// The segment event relay and the resource counters, wired in a small scene text as designers do.

#include "platform/nav/nav_mesh_obstacle.h"
#include "segments/event_firer.h"
#include "segments/event_listener.h"
#include "segments/resource_components.h"
#include "segments/section_loader.h"
#include "segment_fixture.h"

namespace lifetrail::test {
namespace {

/// Records which designer callbacks ran, in order.
struct Probe : Component {
    LT_REFLECT(Probe);
    // Stays null until Wiring::Load sets it, which happens after Activate, so no callback may
    // reach Hit while the scene is being activated.
    std::vector<std::string>* calls = nullptr;
    void Hit(std::string label) { calls->push_back(std::move(label)); }
};
// Registers the type and the method under the names that the scene texts use in "component" and
// "method"; without this the callbacks could not find Hit.
LT_REGISTER_COMPONENT(Probe, Component) { method("Hit", &Probe::Hit); }

// Loads small scene texts and collects, in one list, the labels their callbacks pass to a Probe.
// Tests compare that list for order or just for length, and clear it between steps when earlier
// calls would blur the result.
class Wiring : public SegmentTest {
protected:
    // Wraps the given objects in a scene and activates it, but leaves the active scene as it was.
    // Nothing from an earlier call is removed, so a test that loads in a loop destroys its Stage
    // at the end of each pass; otherwise a lookup by name could meet the old one.
    void Load(std::string_view objects) {
        PreparedScene prepared =
            PrepareSceneFromText("wiring", std::string("{ \"objects\": [") + std::string(objects) + "] }", "Wiring");
        Activate(prepared);
        // Probes exist only once the scene has been prepared, so they are connected to the list
        // here and not in the scene text.
        for (Probe* probe : Probes()) probe->calls = &calls;
    }
    // Walks all the engine's objects, not just those of the latest scene. The visitor returns true
    // each time so that the walk goes on after a match.
    static std::vector<Probe*> Probes() {
        std::vector<Probe*> found;
        Engine::Current().ForEachObject([&](GameObject& o) {
            if (Probe* p = o.GetComponent<Probe>()) found.push_back(p);
            return true;
        });
        return found;
    }
    std::vector<std::string> calls;
};

// One relay with two listeners on "Open" and three ways to fire: under a name in other letter
// case, at once, and after 0.5 s. The event is listed twice on purpose, to show that a duplicate
// entry does not make a listener run twice.
constexpr const char* kRelay = R"(
  { "name": "Relay", "id": "relay", "components": [
      { "type": "EventTransferObject", "EventData": [ { "EventName": "Open" }, { "EventName": "Open" } ] },
      { "type": "Probe" } ] },
  { "name": "A", "components": [ { "type": "EventListener", "_eto": { "ref": "relay" }, "_listenEvent": "Open",
      "_callback": [ { "target": "relay", "component": "Probe", "method": "Hit", "argument": "A" } ] } ] },
  { "name": "B", "components": [ { "type": "EventListener", "_eto": { "ref": "relay" }, "_listenEvent": "Open",
      "_callback": [ { "target": "relay", "component": "Probe", "method": "Hit", "argument": "B" } ] } ] },
  { "name": "Upper", "components": [ { "type": "EventFirer", "_eto": { "ref": "relay" }, "_triggerEvent": "OPEN" } ] },
  { "name": "Now", "components": [ { "type": "EventFirer", "_eto": { "ref": "relay" }, "_triggerEvent": "Open" } ] },
  { "name": "Later", "components": [ { "type": "EventFirer", "_eto": { "ref": "relay" }, "_triggerEvent": "Open",
      "_triggerDelay": 0.5 } ] } )";

TEST_F(Wiring, RelayMatchesNamesExactlyAndKeepsListenerOrder) {
    Load(kRelay);
    // "OPEN" differs from "Open" only in case, and that is enough for no listener to run.
    Object("Upper").GetComponent<EventFirer>()->TriggerEvent();
    EXPECT_TRUE(calls.empty());
    Object("Now").GetComponent<EventFirer>()->TriggerEvent();
    // One raise reaches each listener once, in the order they subscribed, although the relay lists
    // "Open" twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    // Disabled and enabled again: subscribed once, now after B.
    calls.clear();
    EventListener& a = *Object("A").GetComponent<EventListener>();
    a.SetEnabled(false);
    a.SetEnabled(true);
    Object("Now").GetComponent<EventFirer>()->TriggerEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));

    calls.clear();
    // A stays enabled here, so this shows that an explicit stop is enough to end the subscription.
    a.StopListening();
    Object("Now").GetComponent<EventFirer>()->TriggerEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST_F(Wiring, DelayedFirerRaisesOncePerCallAfterItsOwnDelay) {
    Load(kRelay);
    EventFirer& later = *Object("Later").GetComponent<EventFirer>();
    // The first call is due at 0.5 s. The second, made at 0.2 s, is due at 0.7 s and neither
    // replaces nor postpones the first. The two checks fall at 0.5 s and 0.7 s, and each raise
    // adds two labels, one per listener.
    later.TriggerEvent();
    Run(0.2f);
    later.TriggerEvent();
    Run(0.3f);
    EXPECT_EQ(calls.size(), 2u);  // the first call's raise: A, B
    Run(0.2f);
    EXPECT_EQ(calls.size(), 4u);
    // Switched off before the delay ends: no raise.
    later.TriggerEvent();
    Object("Later").SetActive(false);
    // Runs well past the 0.5 s delay, so a raise that was still pending would have shown up by
    // now.
    Run(1.0f);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Wiring, ResourceListenerFiresOnEachArrivalAtItsCount) {
    struct Case {
        std::vector<int> changes;
        size_t fired;
    };
    // The callback fires when a change leaves the count at exactly 3. Steps 1, 1, 1 reach 3 once;
    // 2, 2 goes from 2 to 4 and passes it by; 3, -1, 1 gives 3, 2, 3 and fires twice. In 0, 3, 0
    // the last change adds nothing, yet it still counts as an arrival at 3, so that fires twice as
    // well.
    const std::vector<Case> cases = {{{1, 1, 1}, 1}, {{2, 2}, 0}, {{3, -1, 1}, 2}, {{0, 3, 0}, 2}};
    for (const Case& c : cases) {
        calls.clear();
        // Each case loads a new stage, so its counter starts from 0 and not from the total of the
        // case before.
        Load(R"(
          { "name": "Stage", "id": "stage", "components": [
              { "type": "ResourceManager", "Resources": [ { "ResourceName": "Coins", "ResourceAmount": 0 } ] },
              { "type": "Probe" },
              { "type": "ResourceGenerator", "_resourceManager": { "ref": "stage" }, "_resource": "Coins" },
              { "type": "ResourceListener", "_resourceManager": { "ref": "stage" }, "_resource": "Coins", "_invokeAtCount": 3,
                "_customCallback": [ { "target": "stage", "component": "Probe", "method": "Hit", "argument": "3" } ] } ] } )");
        GameObject& stage = Object("Stage");
        for (int amount : c.changes) stage.GetComponent<ResourceGenerator>()->GenerateResource(amount);
        EXPECT_EQ(calls.size(), c.fired) << "changes " << ::testing::PrintToString(c.changes);
        stage.GetComponent<ResourceManager>()->AddToResources("coins", 100);  // no such counter
        EXPECT_EQ(calls.size(), c.fired);
        Engine::Current().DestroyImmediate(stage);
    }
}

TEST_F(Wiring, ThirdAnswerOpensTheGateOfTheMajority) {
    struct Case {
        std::vector<int> answers;  // 1 or 2: which counter changes, by any amount
        bool firstOpens, secondOpens;
    };
    const std::vector<Case> cases = {{{1, 2, 1}, true, false}, {{2, 1, 2}, false, true}, {{2, 2, 2}, false, true}};
    for (const Case& c : cases) {
        Load(R"(
          { "name": "Stage", "id": "stage", "components": [
              { "type": "Segment" },
              { "type": "ResourceManager", "Resources": [ { "ResourceName": "Yes" }, { "ResourceName": "No" } ] },
              { "type": "AfterDialogueResourceHandler", "_resourceManager": { "ref": "stage" },
                "_resource1": "Yes", "_resource2": "No",
                "_section1": { "ref": "stage/GateYes" }, "_section2": { "ref": "stage/GateNo" } } ],
            "children": [
              { "name": "GateYes", "components": [ { "type": "SectionLoader", "_gateTransform": { "ref": "stage/GateYes/Door" },
                  "_portPoint": { "ref": "stage/GateYes" } } ],
                "children": [ { "name": "Door", "components": [ { "type": "NavMeshObstacle" } ] } ] },
              { "name": "GateNo", "components": [ { "type": "SectionLoader", "_gateTransform": { "ref": "stage/GateNo/Door" },
                  "_portPoint": { "ref": "stage/GateNo" } } ],
                "children": [ { "name": "Door", "components": [ { "type": "NavMeshObstacle" } ] } ] } ] } )");
        GameObject& stage = Object("Stage");
        ResourceManager& counters = *stage.GetComponent<ResourceManager>();
        int amount = -1;
        // The amounts run -1, 0, 1, so the outcome has to depend on how often a counter changes
        // and not on its total. With answers 1, 2, 1 both counters end at 0, but "Yes" changed
        // twice and "No" once, so the first gate opens.
        for (int answer : c.answers) counters.AddToResources(answer == 1 ? "Yes" : "No", amount++);
        // After answers 2, 1, 2 this gives "Yes" a second change and makes it a tie, yet its gate
        // must stay shut because the choice was settled at the third answer.
        counters.AddToResources("Yes", 1);  // a fourth answer opens nothing
        // A closed gate blocks its doorway with an enabled obstacle, so a disabled one is read as
        // open.
        EXPECT_EQ(!Object("Stage/GateYes/Door").GetComponent<NavMeshObstacle>()->enabled(), c.firstOpens);
        EXPECT_EQ(!Object("Stage/GateNo/Door").GetComponent<NavMeshObstacle>()->enabled(), c.secondOpens);
        Engine::Current().DestroyImmediate(stage);
    }
}

TEST_F(Wiring, CounterCountsUpAndTurnsGreenAtItsMaximum) {
    // The maximum is set before the counter is enabled, and it is the second number in each text
    // shown.
    counter->maxCounterValue = 3;
    counter->EnableCounter();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        counter->SetCounterText(1);
        shown.push_back(counter->counterText->text());
        // Gives the text's animation time to finish between counts; the scale check further down
        // expects it to be back at 1.
        Run(0.5f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1 / 3", "2 / 3", "3 / 3"}));
    const Color green = counter->counterText->color();
    EXPECT_NEAR(green.g, 0.63f, 1e-4f);
    EXPECT_NEAR(green.b, 0.11f, 1e-4f);
    EXPECT_NEAR(counter->counterText->transform().localScale().x, 1, 1e-4f);

    counter->DisableCounter();
    // Hiding is gradual, so the alpha and the position are read only after this wait.
    Run(0.6f);
    EXPECT_EQ(counter->counterValue, 3);  // hidden, value kept until the next enable
    EXPECT_NEAR(counter->counterText->color().a, 0, 1e-4f);
    EXPECT_NEAR(counter->counterObject->transform().localPosition().y, -135, 1e-3f);
}

TEST_F(Wiring, AHiddenCounterStaysHiddenWhenADropOffFillsUp) {
    // A stage without a counter after one with it: its drop-off still reports what it holds.
    counter->maxCounterValue = 3;
    counter->EnableCounter();
    Run(0.6f);
    counter->DisableCounter();
    Run(0.6f);
    // Three is the maximum, the case in which the text turns green. That recolouring must leave
    // the alpha at 0, or the hidden text would appear again on a stage that has no counter.
    counter->SetCounterTextCollectable(3);
    Run(0.6f);
    EXPECT_EQ(counter->counterText->text(), "3 / 3");
    EXPECT_NEAR(counter->counterText->color().a, 0, 1e-4f);
}

}  // namespace
}  // namespace lifetrail::test
