// Lifecycle order, activation, deferred destruction and the missing-object rule.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "support/log_capture.h"
#include "support/recorder.h"

namespace lt {
namespace {

using test::AddRecorder;
using test::Recorder;
using test::Trace;
using ::testing::ElementsAre;

// Each test builds a small hierarchy, steps the engine by hand and compares the calls it recorded
// with an exact sequence. Recorder components share one trace and append an entry such as
// "A.Awake" for each lifecycle call, so the order across objects is checked as well as the calls
// themselves. A recorder's hook receives the call's name and lets a test toggle, spawn or destroy
// from inside that call. Several tests clear the trace after setup so that only the behaviour in
// question is compared.
class LifecycleTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this has to stay above the engine.
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
};

TEST_F(LifecycleTest, ActivationPairsAwakeWithEnableAndStartsBeforeTheFirstUpdate) {
    // The root starts inactive so that both recorders have their trace pointer before any Awake
    // runs; the child sleeps with it. SetActive(true) then wakes the whole tree, parent first.
    GameObject& root = GameObject::Create("A", nullptr, false);
    root.AddComponent<Recorder>().trace = &trace;
    GameObject& child = GameObject::Create("B", &root.transform());
    auto& second = child.AddComponent<Recorder>();
    second.trace = &trace;
    root.SetActive(true);
    // With the default fixed step of 0.02, a step of 0.1 holds five FixedUpdate passes, all before
    // the single Update. Both Starts come ahead of the first of them and are absent from the
    // second step.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_THAT(trace, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                                   "A.FixedUpdate", "B.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate",
                                   "A.FixedUpdate", "B.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate",
                                   "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                                   "B.LateUpdate", "A.FixedUpdate", "B.FixedUpdate", "A.FixedUpdate",
                                   "B.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate", "A.FixedUpdate",
                                   "B.FixedUpdate", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                   "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButStartsOnlyWhenEnabled) {
    Recorder& r = AddRecorder(trace, "A", nullptr, false);
    r.SetEnabled(false);
    r.gameObject().SetActive(true);
    // Three steps of 0.1 add up to 0.3, short of a fixed step of 1, which keeps FixedUpdate out of
    // the expected trace.
    Time::SetFixedDeltaTime(1.0f);
    engine.Step(0.1f);
    EXPECT_THAT(trace, ElementsAre("A.Awake"));
    r.SetEnabled(true);
    engine.Step(0.1f);
    // Toggling after Start has run repeats OnDisable and OnEnable, but the last frame goes
    // straight to Update: Start is given once per component, not once per enabling.
    r.SetEnabled(false);
    r.SetEnabled(true);
    engine.Step(0.1f);
    EXPECT_THAT(trace, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",
                                   "A.OnEnable", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveChildSleepsUntilActiveInHierarchy) {
    Recorder& parent = AddRecorder(trace, "P", nullptr, false);
    Recorder& child = AddRecorder(trace, "C", &parent.transform(), true);  // active self, parent inactive
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    parent.gameObject().SetActive(true);
    EXPECT_THAT(trace, ElementsAre("P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"));
    trace.clear();
    // Deactivation reports the parent first, just as activation does. The child's own flag is left
    // alone, so it would wake again with its parent.
    parent.gameObject().SetActive(false);
    EXPECT_THAT(trace, ElementsAre("P.OnDisable", "C.OnDisable"));
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
}

TEST_F(LifecycleTest, ObjectDeactivatedInItsOwnAwakeFinishesCreationWhenReactivated) {
    GameObject& object = GameObject::Create("A", nullptr, false);
    auto& first = object.AddComponent<Recorder>();
    first.trace = &trace;
    first.label = "first";
    // Switching the object off inside the first Awake halts activation midway: first misses its
    // OnEnable and second is not even awoken.
    first.hook = [](Recorder& r, const std::string& call) {
        if (call == "Awake") r.gameObject().SetActive(false);
    };
    auto& second = object.AddComponent<Recorder>();
    second.trace = &trace;
    second.label = "second";
    object.SetActive(true);
    EXPECT_THAT(trace, ElementsAre("first.Awake"));
    first.hook = nullptr;
    // Activation resumes where it stopped. The first component gets the OnEnable it is owed
    // without a second Awake, and only then is the second one awoken.
    object.SetActive(true);
    // A step of 0.01 is shorter than the default fixed step, so no FixedUpdate shows up in the
    // trace.
    engine.Step(0.01f);
    EXPECT_THAT(trace, ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable", "first.Start",
                                   "second.Start", "first.Update", "second.Update", "first.LateUpdate",
                                   "second.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsThisFrameAndUpdatesFromTheNext) {
    Recorder& spawner = AddRecorder(trace, "S");
    // Awake and OnEnable run inside the AddRecorder call, in the middle of the spawner's Update.
    // Start follows once that pass is over, in time for the newcomer to join the same frame's
    // LateUpdate.
    spawner.hook = [this](Recorder&, const std::string& call) {
        if (call != "Update") return;
        AddRecorder(trace, "N");
    };
    Time::SetFixedDeltaTime(1.0f);
    engine.Step(0.1f);
    // Without this the second frame would spawn another "N" and lengthen the trace.
    spawner.hook = nullptr;
    engine.Step(0.1f);
    EXPECT_THAT(trace, ElementsAre("S.Awake", "S.OnEnable", "S.Start", "S.Update", "N.Awake", "N.OnEnable", "N.Start",
                                   "S.LateUpdate", "N.LateUpdate", "S.Update", "N.Update", "S.LateUpdate",
                                   "N.LateUpdate"));
}

TEST_F(LifecycleTest, AComponentReEnabledDuringAPassRunsOncePerFrameAfterwards) {
    Recorder& toggler = AddRecorder(trace, "T");
    Recorder& toggled = AddRecorder(trace, "B");
    Time::SetFixedDeltaTime(1.0f);
    // This frame gets Start out of the way, so the cleared trace holds only per-frame calls and
    // those caused by the toggling.
    engine.Step(0.1f);
    trace.clear();
    // The toggler was added first, so its Update runs ahead of the other's. Switching that one off
    // and on costs it this frame's Update but not its LateUpdate, and must not leave it listed
    // twice, which would show as a doubled "B.Update" in the next frame.
    toggler.hook = [&toggled](Recorder&, const std::string& call) {
        if (call != "Update") return;
        toggled.SetEnabled(false);
        toggled.SetEnabled(true);
    };
    engine.Step(0.1f);
    toggler.hook = nullptr;
    engine.Step(0.1f);
    // Re-enabled after its turn, it waits for the next pass as a new one would, then runs once.
    EXPECT_THAT(trace, ElementsAre("T.Update", "B.OnDisable", "B.OnEnable", "T.LateUpdate", "B.LateUpdate",
                                   "T.Update", "B.Update", "T.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    Recorder& parent = AddRecorder(trace, "P");
    Recorder& child = AddRecorder(trace, "C", &parent.transform());
    // The plain references dangle once the frame ends, so the checks after the step go through
    // these handles, which compare equal to null when their object is gone.
    Ref<Recorder> parentRef = parent, childRef = child;
    Ref<GameObject> objectRef = parent.gameObject();
    Time::SetFixedDeltaTime(1.0f);
    engine.Step(0.1f);
    trace.clear();
    // Destroying the parent takes the child with it. Both finish the frame, then OnDisable runs
    // child first and OnDestroy parent first, unlike deactivation, where the parent is disabled
    // first.
    parent.hook = [&](Recorder& r, const std::string& call) {
        if (call == "Update") Destroy(r.gameObject());
    };
    engine.Step(0.1f);
    // Still usable in the frame it was destroyed, gone afterwards.
    EXPECT_THAT(trace, ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "C.OnDisable",
                                   "P.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, PendingDestroyStillComparesNonNullUntilRemoved) {
    Recorder& r = AddRecorder(trace, "A");
    Ref<Recorder> ref = r;
    // Called between frames, this only marks the object; the removal happens in the next Step.
    Destroy(r.gameObject());
    EXPECT_FALSE(ref == nullptr);
    EXPECT_TRUE(r.gameObject().IsPendingDestroy());
    engine.Step(0.01f);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
    Recorder& r = AddRecorder(trace, "A");
    GameObject& object = r.gameObject();  // r itself is freed by the destroy
    Ref<Recorder> ref = r;
    // Only the component is destroyed, not its object. Four steps of 0.1 reach 0.4, short of the
    // 0.5 delay, and the fifth reaches it.
    Destroy(r, 0.5f);
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_TRUE(ref);
    engine.Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object.GetComponent<Recorder>() == nullptr);
}

TEST_F(LifecycleTest, UnloadingASceneSparesThePersistentOne) {
    Recorder& kept = AddRecorder(trace, "Kept");
    DontDestroyOnLoad(kept.gameObject());
    AddRecorder(trace, "Gone");
    Scene& next = engine.CreateScene("Next");
    // The outgoing scene is fetched before the switch, because activeScene() returns the new one
    // afterwards.
    Scene& old = engine.activeScene();
    engine.SetActiveScene(next);
    trace.clear();
    engine.UnloadScene(old);
    EXPECT_THAT(trace, ElementsAre("Gone.OnDisable", "Gone.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Kept"), &kept.gameObject());
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
}

// Dereferences a handle it was never given, half-way through its Update.
class Faulty : public Component {
public:
    // Counts the Updates entered and the Updates that got past the bad dereference.
    int before = 0, after = 0;
    Ref<Transform> missing;
    void Update() override {
        ++before;
        missing->SetPosition(vec3::one);
        ++after;
    }
};

TEST_F(LifecycleTest, MissingObjectStopsOnlyTheCallThatUsedIt) {
    test::LogCapture log;
    GameObject& a = GameObject::Create("Broken");
    // Added ahead of "Next", so the failure happens earlier in the same pass and would cut off the
    // later recorder if it were not contained. The component is not switched off for failing: two
    // frames give two entries and two logged errors.
    Faulty& faulty = a.AddComponent<Faulty>();
    Recorder& next = AddRecorder(trace, "Next");
    engine.Step(0.01f);
    engine.Step(0.01f);
    EXPECT_EQ(faulty.before, 2);
    EXPECT_EQ(faulty.after, 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Next.Update"), 2);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], "core: Faulty on 'Broken': Update: missing object: Transform is not set");
    (void)next;
}

TEST_F(LifecycleTest, LookupsFindComponentsByHierarchy) {
    GameObject& root = GameObject::Create("Root");
    GameObject& middle = GameObject::Create("Middle", &root.transform());
    GameObject& leaf = GameObject::Create("Leaf", &middle.transform());
    Recorder& onLeaf = leaf.AddComponent<Recorder>();
    Recorder& onRoot = root.AddComponent<Recorder>();
    // The middle object has no Recorder of its own, so each search has to travel, one down to the
    // leaf and one up to the root.
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), &onLeaf);
    EXPECT_EQ(middle.GetComponentInParent<Recorder>(), &onRoot);
    leaf.SetActive(false);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(true), &onLeaf);
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), &onRoot);
    EXPECT_EQ(GameObject::Find("Root/Middle"), &middle);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);  // inactive
}

TEST(StaticReset, RunsWhenAnEngineIsMade) {
    static int resets = 0;
    // The static makes registration happen once per process, even if the test is repeated. The
    // counter is static too, so the lambda can reach it without a capture.
    static const bool registered = RegisterStaticReset([] { ++resets; });
    (void)registered;
    int before = resets;
    { Engine engine; }
    EXPECT_GE(resets, before + 1);
}

}  // namespace
}  // namespace lt
