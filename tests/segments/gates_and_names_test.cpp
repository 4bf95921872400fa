// Gates between branches, segment names and tags, the start handler and the segment generator.

#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/physics/collider_shapes.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/waypoint_indicator.h"
#include "segments/life_report.h"
#include "segments/event_transfer_object.h"
#include "segments/resource_manager.h"
#include "segments/section_loader.h"
#include "segments/section_loader_handler.h"
#include "segments/segment_generator.h"
#include "segment_fixture.h"

namespace lifetrail::test {
namespace {

// Exercises the gates that lead from one segment to the next, along with segment naming, start
// events, first display and the tool that builds a new segment. The branch tests share a level in
// which the Hub segment has several gates; they open a gate, move the player onto it and run time
// forward until the swing or the sinking of the other branch is over. The tests on the plain
// segment fixture build their own small scenes or objects instead. Timing matters throughout,
// since the checks read states that appear only after set delays.
class Branches : public SegmentTest {
protected:
    Branches() {
        LoadLevel("branches.json");
        Run(0.1f);
    }
    SectionLoader& gate(const std::string& name) { return *Object("Hub/" + name).GetComponent<SectionLoader>(); }
    // Puts the player straight onto the gate's position instead of steering it there, then runs a
    // few hundredths of a second so that the entry is noticed. That time counts towards any delay
    // that begins at the entry.
    void WalkInto(const std::string& name) {
        Object("Hub/Player").transform().SetPosition(Object("Hub/" + name).transform().position());
        Run(0.06f);
    }
    // Reads the Hub counter that goes up with each segment start the handler hears, which makes
    // starts countable from outside.
    int starts() { return SegmentAt("Hub").GetResourceManager()->TryGetResourceDataByName("Starts")->ResourceAmount; }
};

TEST_F(Branches, EnteringOneGateSendsTheOtherBranchAway) {
    gate("Left").OpenGate();
    gate("Right").OpenGate();
    // Opening takes time, so the test waits before walking in. The check on East then proves the
    // branch was showing, without which its later disappearance would mean nothing.
    Run(1.06f);
    ASSERT_TRUE(SegmentAt("East").gameObject().activeSelf());
    WalkInto("Left");
    Run(0.8f);
    EXPECT_TRUE(SceneInstance<SegmentController>::Find()->CurrentSegment() == &SegmentAt("West"));
    // By the end of this run about 1.46 s have passed since the entry (0.06 + 0.8 + 0.6), beyond
    // the 1.3 s at which the sinking is over.
    Run(0.6f);  // 0.8 s after the entry the other branch sinks 12 units in 0.5 s
    EXPECT_FALSE(SegmentAt("East").gameObject().activeSelf());
    EXPECT_NEAR(SegmentAt("East").transform().position().y, -12, 1e-3f);
    EXPECT_TRUE(SegmentAt("West").gameObject().activeSelf());
}

TEST_F(Branches, GateToNowhereSwingsAndShutsWithoutASegment) {
    WaypointIndicator& marker = *Object("Hub/Nowhere/Marker").GetComponent<WaypointIndicator>();
    gate("Nowhere").OpenGate();
    EXPECT_TRUE(marker.enabled());
    Run(1.06f);
    // Angles are read here as 0 to 360, so 270 is a quarter turn the negative way.
    EXPECT_NEAR(Object("Hub/Nowhere/Door").transform().eulerAngles().y, 270, 0.01f);
    WalkInto("Nowhere");
    EXPECT_FALSE(marker.enabled());
    // An enabled obstacle means the doorway is blocked again, so the gate has shut behind the
    // player.
    EXPECT_TRUE(Object("Hub/Nowhere/Door").GetComponent<NavMeshObstacle>()->enabled());
    Run(1.0f);
    EXPECT_TRUE(SceneInstance<SegmentController>::Find()->CurrentSegment() == &SegmentAt("Hub"));
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(Branches, StartHandlerFiresPerStartWhileEnabled) {
    // Loading the level has already started Hub once, so the count begins at 1 and not 0.
    EXPECT_EQ(starts(), 1);
    Segment& hub = SegmentAt("Hub");
    hub.SegmentStart(false);
    EXPECT_EQ(starts(), 2);
    Object("Hub/OnStart").GetComponent<SegmentStartHandler>()->SetEnabled(false);
    // The segment itself still starts here; only the disabled handler misses it, so the count
    // stays at 2.
    hub.SegmentStart(false);
    EXPECT_EQ(starts(), 2);
}

TEST_F(Branches, HandlerListsEveryReporterOncePerCall) {
    SectionLoaderHandler& handler = GameObject::Create("Handler").AddComponent<SectionLoaderHandler>();
    handler.GetSectionLoaders();
    handler.GetSectionLoaders();
    // Each call appends three entries without clearing the earlier ones, so two calls give six and
    // entry 3 repeats entry 0.
    ASSERT_EQ(handler.SectionInfos.size(), 6u);
    EXPECT_EQ(handler.SectionInfos[0].Text, "Went to school");
    EXPECT_EQ(handler.SectionInfos[3].Text, "Went to school");
}

TEST_F(SegmentTest, OnlyTheStageMarkedToStartIsShown) {
    std::string objects;
    for (int i = 1; i <= 4; ++i) {
        if (i > 1) objects += ",";
        // Each pass writes one complete stage, with its own number in the name and in both
        // references. Only stage 1 gets "_InitializeAtStart" set to true.
        objects += R"({ "name": "Stage)" + std::to_string(i) + R"(", "components": [ { "type": "Segment", "IsCloneSegment": false,
            "_segmentPlayer": { "ref": "Stage)" + std::to_string(i) + R"(/Player" }, "_InitializeAtStart": )" + (i == 1 ? "true" : "false") + R"( },
            { "type": "PathBaker" }, { "type": "NavMeshModifier" } ],
          "children": [ { "name": "Player", "components": [ { "type": "PlayerMovement", "_model": { "ref": "Stage)" +
                   std::to_string(i) + R"(/Player/Model" } } ], "children": [ { "name": "Model" } ] },
                        { "name": "Props" } ] })";
    }
    PreparedScene prepared = PrepareSceneFromText("stages", "{ \"objects\": [" + objects + "] }", "Level3");
    engine.SetActiveScene(*prepared.scene);
    Activate(prepared);
    Run(0.04f);
    // The check looks at the children, Player and Props, and not at the stage objects: those of
    // stage 1 must be active and those of stages 2 to 4 inactive.
    for (int i = 1; i <= 4; ++i)
        for (Transform* child : Object("Stage" + std::to_string(i)).transform().children())
            EXPECT_EQ(child->gameObject().activeSelf(), i == 1) << "Stage" << i << "/" << child->name();
}

TEST_F(SegmentTest, NamesStopAtTheFirstBracketAndTagsAreEvaluatedAtEachUse) {
    struct Case {
        const char* objectName;
        const char* segmentName;
    };
    // Everything before the first bracket is kept as it stands, including the space in "Segment_02
    // ". A name that begins with a bracket therefore yields an empty segment name.
    const Case cases[] = {{"Segment_02 (Clone)", "Segment_02 "}, {"Segment_02", "Segment_02"}, {"Kid(a)(b)", "Kid"}, {"(x)", ""}};
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.objectName, nullptr, false);
        EXPECT_EQ(object.AddComponent<Segment>().GetSegmentName(), c.segmentName) << c.objectName;
    }
    Scene& level = engine.CreateScene("Level3");
    engine.SetActiveScene(level);
    Segment& kid = GameObject::Create("Kid", nullptr, false).AddComponent<Segment>();
    // The tag joins the stored level, the scene name and the segment name: 7, Level3 and Kid give
    // "Order7_Level3_Kid". Storing 8 afterwards must change the tag of the same object, so a tag
    // kept from an earlier call would be stale.
    StoredSettings::SetInt("CurrentLevel", 7);
    EXPECT_EQ(kid.GetSegmentTag(), "Order7_Level3_Kid");
    StoredSettings::SetInt("CurrentLevel", 8);
    EXPECT_EQ(kid.SegmentTag(), "Order8_Level3_Kid");
}

TEST_F(SegmentTest, OpenJoystickBeforeTheFirstFrameDoesNothing) {
    // No time has been run yet, so there is no joystick to open; the call must return without
    // creating one or logging an error.
    SceneInstance<SegmentController>::Find()->OpenJoystick();
    EXPECT_TRUE(SceneInstance<SegmentController>::Find()->Joystick() == nullptr);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

TEST_F(SegmentTest, GeneratorBuildsTheSkeletonAndRemovesItself) {
    PreparedScene prepared = PrepareSceneFromText("generator", R"({ "objects": [
        { "name": "Tool", "components": [ { "type": "SegmentGenerator", "_segmentName": "Segment_07",
            "_playerTemplate": "segments/player.json", "_sectionLoaderTemplate": "segments/gate.json" } ] } ] })",
                                                  "Authoring");
    engine.SetActiveScene(*prepared.scene);
    Activate(prepared);
    Object("Tool").GetComponent<SegmentGenerator>()->GenerateSegment();
    EXPECT_EQ(GameObject::Find("Tool"), nullptr);
    Segment& segment = SegmentAt("Segment_07");
    EXPECT_FALSE(segment.IsCloneSegment);
    // The join point is found by a path of its own at the top level, which is why it is missing
    // from the list of the segment's children below.
    EXPECT_TRUE(segment.SegmentJoinPoint == &Object("SegmentJoinPoint").transform());
    EXPECT_NE(segment.GetComponent<NavMeshModifier>(), nullptr);
    EXPECT_TRUE(segment.EventTransferObj());
    EXPECT_TRUE(segment.GetResourceManager());
    // The two objects made from templates carry the "(Clone)" suffix, while Statics has none. The
    // order is part of the check.
    const std::vector<std::string> children = {"Statics", "Player(Clone)", "Gate(Clone)"};
    ASSERT_EQ(segment.transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(segment.transform().GetChild(i).name(), children[static_cast<size_t>(i)]);
    // The gate must point back to the segment just built, a link its template cannot hold in
    // advance.
    EXPECT_EQ(Object("Segment_07/Gate(Clone)").GetComponent<SectionLoader>()->GetSegment(), Ref<Segment>(&segment));
}

}  // namespace
}  // namespace lifetrail::test
