// The afterlife over the fixture level: from the closing wipe through the grave stone, the end
// screen's report, the ghost and its halo or horns, to the end screen's buttons.

#include <algorithm>
#include <map>

#include "end_of_level_fixture.h"
#include "platform/anim/animator.h"
#include "screens/circle_transition.h"
#include "scenario/afterlife/afterlife_sequence.h"
#include "scenario/afterlife/ghost.h"
#include "shell/event_manager.h"

namespace lifetrail::test {
namespace {

// Timing checks on the ending that follows a closed level, driven by stepping the engine and
// comparing engine-time stamps. Plain functions and a small component write the first time of
// "load", "report" and "completed" into the fixture's map, reached through a global pointer
// because the plain functions carry no object. Tests on the fixture call EndLife first, which sets
// the zero point `start`; RunTo then moves to a moment on that clock and Until waits for a stamp.
// The ghost can be inspected only once the sequence has made it. The last test needs none of this
// and builds bare hierarchies by hand.
std::map<std::string, float>* g_times = nullptr;
// emplace keeps an existing entry, so if the event fired twice the first time would stand. The
// pointer is not checked, so this may run only while a fixture is alive.
void MarkLoad() { g_times->emplace("load", Time::time()); }
void MarkCompleted() { g_times->emplace("completed", Time::time()); }

// A component, since this event is subscribed with an object and a member function, unlike the two
// events that take plain functions.
struct ReportWatcher : Component {
    void OnReportsCompleted() { g_times->emplace("report", Time::time()); }
};

class Afterlife : public EndOfLevelTest {
protected:
    // Publishes this test's own map, so stamps cannot carry over from one test to the next; the
    // destructor withdraws the pointer before the map goes away.
    Afterlife() : EndOfLevelTest(SCENARIO_FIXTURES) { g_times = &times; }
    ~Afterlife() override { g_times = nullptr; }

    /// Loads the scene, makes `segment` current and closes the wipe as the end of a life does.
    void EndLife(const std::string& scene, const std::string& segment) {
        LoadLevel(scene);
        MakeCurrent(segment);
        // Subscribed before any frame of the ending runs, so that no stamp can be missed.
        EventManager::OnAfterLifeSequenceLoad.Add(&MarkLoad);
        EventManager::OnAfterLifeCompleted.Add(&MarkCompleted);
        Panel().OnLifeReportsCompleted.Add(&GameObject::Create("Watcher").AddComponent<ReportWatcher>(),
                                           &ReportWatcher::OnReportsCompleted);
        Run(0.6f);  // the circle wipe's default 0.5 s
        SceneInstance<CircleTransition>::Find()->CloseBlackScreen(Object("Main Camera").transform(), *Camera::main(), 0, true);
        // The moment the afterlife camera is enabled becomes time zero for `start`. On a timeout
        // the failure is recorded but the function still returns normally, so the test body
        // carries on.
        if (!lt::test::StepUntil(engine, [] { return AfterLifeCamera().enabled(); }, 200, kFrame))
            ADD_FAILURE() << "the afterlife camera never took over after the closing wipe";
        start = Time::time();
    }

    static AfterLifeSequence& Sequence() { return *SceneInstance<AfterLifeSequence>::Find(); }
    static Camera& AfterLifeCamera() { return *Object("Graveyard").GetComponent<Camera>(); }
    static Transform& Yard(const std::string& path) { return *Object("Graveyard").transform().Find(path); }
    // Reads the loaded material asset itself and not a renderer, so it shows what the sequence
    // wrote to that asset.
    static Color MaterialColor(const char* file) {
        return Content().LoadAsset<Material>(file)->color();
    }
    // Looked up through the sequence on each call, so it is null before the ghost exists and
    // cannot be used once the sequence is destroyed.
    Transform* GhostOf() { return Sequence().GhostTransform().Get(); }
    /// Runs until `what` is marked; its time counted from `from`, or -1 after `limit` seconds.
    float Until(const std::string& what, float from, float limit = 12) {
        // With `from` at 0 the result is the absolute engine time. A timeout gives -1, which is
        // why callers assert that a report time is above 0 before they dereference the ghost.
        const int frames = static_cast<int>(limit / kFrame);
        if (!lt::test::StepUntil(engine, [&] { return times.count(what) > 0; }, frames, kFrame)) return -1;
        return times[what] - from;
    }
    // Runs only the time still left to the target, so the rounding of earlier runs does not add
    // up. Targets have to be given in ascending order.
    void RunTo(float secondsFromStart) { Run(start + secondsFromStart - Time::time()); }

    std::map<std::string, float> times;
    float start = 0;
};

TEST_F(Afterlife, OrdinaryEndingDropsTheStoneThenTheReportThenTheGhostRises) {
    EndLife("heaven", "Heaven");
    EXPECT_FALSE(Camera::main() && Object("Main Camera").GetComponent<Camera>()->enabled());
    EXPECT_EQ(MaterialColor("materials/ghost_body.json"), Color(0, 0, 0, 0));
    EXPECT_EQ(MaterialColor("materials/ghost_eyes.json"), Color(0, 0, 0, 0));
    const float rest = 0.5f;  // the stone's resting height
    EXPECT_NEAR(Yard("Stone").position().y, rest + 10, 1e-3f);
    EXPECT_EQ(GhostOf(), nullptr);

    // The stone hangs 10 above its rest until about 1.5 s and lands by about 2.2 s. At 1.85 s,
    // half way through those 0.7 s, it has covered half the height: 0.5 + 5.
    RunTo(1.49f);
    EXPECT_NEAR(Yard("Stone").position().y, rest + 10, 1e-3f);
    RunTo(1.85f);
    EXPECT_NEAR(Yard("Stone").position().y, rest + 5, 0.1f);
    RunTo(2.21f);
    EXPECT_NEAR(Yard("Stone").position().y, rest, 1e-3f);
    EXPECT_NEAR(Until("load", start), 2.5f, 0.02f);
    EXPECT_TRUE(Object("LevelEnd").transform().Find("Canvas/Report")->gameObject().GetComponent<RawImage>()->enabled());
    EXPECT_EQ(GhostOf(), nullptr);  // not before the report has finished

    // Nothing earned, empty board: the report is its 3 s delay and two reveal waits.
    const float report = Until("report", 0);
    // 3 s of delay plus two waits of 0.3 s make 3.6 s, so the report ends about 6.1 s after
    // `start`.
    EXPECT_NEAR(report - times["load"], 3.6f, 0.02f);
    ASSERT_NE(GhostOf(), nullptr);
    const Vector3 spawned = GhostOf()->position();
    EXPECT_NEAR(Distance(spawned, Yard("Spawn").position()), 0, 1e-3f);
    EXPECT_NEAR(Distance(GhostOf()->forward(), Vector3(0, 0, -1)), 0, 1e-3f);  // turned to face the camera

    Run(0.29f);
    EXPECT_EQ(MaterialColor("materials/ghost_eyes.json"), Color(0, 0, 0, 0));  // fade waits 0.3 s
    // 0.29 + 1.02 = 1.31 s after the report, just past the 0.3 s wait and the 1 s fade, so the
    // colours are final while the halo has barely begun to grow.
    Run(1.02f);
    EXPECT_EQ(MaterialColor("materials/ghost_body.json"), Color(0.8f, 0.9f, 1, 0.6f));
    EXPECT_TRUE(Yard("HeavenLight").gameObject().activeSelf());
    EXPECT_FALSE(Yard("HellLight").gameObject().activeSelf());
    Transform* halo = GhostOf()->Find("Rig/mixamorig:Head/headPoint/Halo(Clone)");
    ASSERT_NE(halo, nullptr);
    EXPECT_NEAR(Distance(halo->localPosition(), Vector3(0)), 0, 1e-4f);
    EXPECT_LT(halo->localScale().x, 1.0f);  // growing from zero
    Run(1.3f);
    EXPECT_NEAR(Distance(halo->localScale(), Vector3(4.5f)), 0, 1e-3f);
    // Now about 3.06 s after the report and the ghost has not moved. Completion comes at 4.1 s
    // with the ghost 4 units up, so the whole rise fits in the last second or so.
    Run(0.45f);
    EXPECT_NEAR(Distance(GhostOf()->position(), spawned), 0, 1e-3f);  // the pause before the rise
    EXPECT_NEAR(Until("completed", report), 4.1f, 0.03f);
    EXPECT_NEAR(Distance(GhostOf()->position(), spawned + Vector3(0, 4, 0)), 0, 1e-3f);
    EXPECT_TRUE(Object("LevelEnd").transform().Find("Canvas/Next")->gameObject().activeSelf());
    EXPECT_TRUE(Object("LevelEnd").transform().Find("Canvas/Restart")->gameObject().activeSelf());
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Afterlife, HellGrowsSlightlyLargerHornsAndTheGhostSinks) {
    // Same scene as the ordinary ending; only the current segment differs, and that selects horns,
    // the other light and the downward move.
    EndLife("heaven", "Hell");
    const float report = Until("report", 0);
    ASSERT_GT(report, 0);
    const Vector3 spawned = GhostOf()->position();
    // The lower bound also catches a timeout, since -1 would fail it.
    EXPECT_GT(Until("completed", report), 4.0f);
    Transform* horns = GhostOf()->Find("Rig/mixamorig:Head/headPoint/Horns(Clone)");
    ASSERT_NE(horns, nullptr);
    EXPECT_EQ(GhostOf()->Find("Rig/mixamorig:Head/headPoint/Halo(Clone)"), nullptr);
    EXPECT_NEAR(Distance(horns->localScale(), Vector3(4.7f)), 0, 1e-3f);
    EXPECT_NEAR(Distance(GhostOf()->position(), spawned - Vector3(0, 4, 0)), 0, 1e-3f);
    EXPECT_TRUE(Yard("HellLight").gameObject().activeSelf());
    EXPECT_FALSE(Yard("HeavenLight").gameObject().activeSelf());
}

// The halo's growth and the ghost's rise that follows it are the sequence's: with the sequence
// gone they stop, and nothing of it runs again.
TEST_F(Afterlife, ASequenceDestroyedWhileTheHaloGrowsLeavesItThereAndNeverRuns) {
    EndLife("heaven", "Heaven");
    const float report = Until("report", 0);
    ASSERT_GT(report, 0);
    Run(1.31f);  // the fade (0.3 s wait, 1 s) is over: the halo grows
    Transform* halo = GhostOf()->Find("Rig/mixamorig:Head/headPoint/Halo(Clone)");
    ASSERT_NE(halo, nullptr);
    const Vector3 spawned = GhostOf()->position();
    const Vector3 grown = halo->localScale();
    ASSERT_LT(grown.x, 4.5f);
    // Taken before the destruction, because GhostOf() goes through the sequence. Only that
    // component is destroyed; the ghost and its halo stay in the scene to be measured.
    const Ref<Transform> ghost = GhostOf();
    Engine::Current().DestroyImmediate(Sequence());

    // An undisturbed ending would complete about 2.8 s from here (4.1 - 1.31), so 6 s leaves ample
    // room for anything still running to show itself. The distances below are compared with
    // exactly 0, as not even one more frame of movement is allowed.
    EXPECT_EQ(Until("completed", 0, 6), -1);
    EXPECT_EQ(Distance(halo->localScale(), grown), 0);
    EXPECT_EQ(Distance(ghost->position(), spawned), 0);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Afterlife, SpecialEndingHasTheGhostWaveThenDanceWithoutStoneOrAccessory) {
    EndLife("special", "Heaven");
    EXPECT_FALSE(Yard("Stone").gameObject().activeSelf());
    EXPECT_EQ(MaterialColor("materials/ghost_body.json"), Color::White());  // never reset
    ASSERT_NE(GhostOf(), nullptr);  // standing there as the wipe opens
    const Vector3 spawn = Yard("Spawn").localPosition();
    EXPECT_NEAR(Distance(Yard("OpenPoint").localPosition(), Vector3(spawn.x, 1, spawn.z)), 0, 1e-4f);
    Animator& animator = *GhostOf()->gameObject().GetComponent<Animator>();

    // The two samples bracket the change from Idle to Wave at 0.7 s; the load event follows 0.5 s
    // later, at 1.2 s.
    RunTo(0.68f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    RunTo(0.72f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_NEAR(Until("load", start), 0.7f + 0.5f, 0.02f);

    const float report = Until("report", 0);
    ASSERT_GT(report, 0);
    // Both stamps are absolute, so equality means completion was raised in the same frame as the
    // end of the report, with no fade or rise between.
    EXPECT_NEAR(Until("completed", 0), report, 1e-6f);  // at once
    // One more frame, so that the animator can enter the state before it is read.
    engine.Step(kFrame);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Dance"));
    EXPECT_EQ(GhostOf()->Find("Rig/mixamorig:Head/headPoint")->childCount(), 0);
    EXPECT_TRUE(Object("LevelEnd").transform().Find("Canvas/Next")->gameObject().activeSelf());
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Afterlife, AnAfterLifeOutsideTheTableLogsOnceAndStillShowsTheButtons) {
    const auto life = Content().LoadAsset<SegmentDataSO>("data/heaven_life.json");
    // No file can name such a value; a type added without its row in the table would.
    const_cast<SegmentDataSO&>(*life).AfterLife = static_cast<SegmentDataSO::AfterLifeType>(2);
    EndLife("heaven", "Heaven");
    const float report = Until("report", 0);
    ASSERT_GT(report, 0);
    // 0.3 s wait + 1 s fade = 1.3 s: the accessory and the rise are skipped, not waited for.
    EXPECT_NEAR(Until("completed", report), 1.3f, 0.02f);  // once the ghost has faded in
    const std::vector<std::string> errors = GameErrors();
    // Asserted, not just expected, because the next lines index the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("afterlife: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("AfterLife value 2"), std::string::npos) << errors[0];
    EXPECT_EQ(GhostOf()->Find("Rig/mixamorig:Head/headPoint")->childCount(), 0);
    EXPECT_FALSE(Yard("HeavenLight").gameObject().activeSelf());
    EXPECT_TRUE(Object("LevelEnd").transform().Find("Canvas/Restart")->gameObject().activeSelf());
}

// ---- The head point of a ghost template ----

TEST(GhostHeadPoint, IsPutOnTheFirstHeadBoneInHierarchyOrderOnlyWhenThereIsOne) {
    Engine engine;
    GameObject& ghost = GameObject::Create("Ghost");
    GameObject& hips = GameObject::Create("mixamorig:Hips", &ghost.transform());
    GameObject& hair = GameObject::Create("Hair", &hips.transform());
    // Nested under the hair, this bone lies deeper than the second head but is reached earlier
    // when each branch is followed to its end. A level-by-level search would pick the other one.
    GameObject& first = GameObject::Create("mixamorig:Head", &hair.transform());  // depth first: this one
    GameObject::Create("mixamorig:Head", &hips.transform());
    Ghost& component = ghost.AddComponent<Ghost>();
    component.TryFindPointAndLocate();
    ASSERT_TRUE(component.HeadAccessoryPoint());
    Transform& point = *component.HeadAccessoryPoint();
    EXPECT_EQ(point.name(), "headPoint");
    EXPECT_EQ(point.parent(), &first.transform());
    EXPECT_NEAR(Distance(point.localPosition(), Vector3(-0.001f, 0.931f, 0.073f)), 0, 1e-6f);
    const Quaternion rotation = point.localRotation();
    EXPECT_NEAR(rotation.x, -0.10583033f, 1e-6f);
    EXPECT_NEAR(rotation.y, -0.0093132f, 1e-6f);
    EXPECT_NEAR(rotation.z, 0.053165685f, 1e-6f);
    EXPECT_NEAR(rotation.w, 0.99291825f, 1e-6f);
    EXPECT_EQ(point.localScale(), Vector3(1));

    // Without a head bone the accessory point stays empty, and no point is hung on another bone as
    // a substitute.
    GameObject& bald = GameObject::Create("Bald");
    GameObject::Create("Spine", &bald.transform());
    Ghost& none = bald.AddComponent<Ghost>();
    none.TryFindPointAndLocate();
    EXPECT_FALSE(none.HeadAccessoryPoint());
    EXPECT_EQ(bald.transform().Find("Spine")->childCount(), 0);
}

}  // namespace
}  // namespace lifetrail::test
