// The map's path colours, the colour texts they are written in, and picking a node by tapping it.

#include <memory>

#include "map/map_level_node_holder.h"
#include "map_fixture.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/data/scene_loader.h"
#include "map/level_selection_controller.h"

namespace lifetrail::test {
namespace {

// One text given to HexToColor with the channels expected back, written as 0 to 255 and divided by
// 255 in the test. The error flag says whether reading the text must log exactly one error or
// none.
struct HexCase {
    const char* text;
    int r, g, b, a;
    bool error;
};

// Both prefixes may stand together, as in #0x, and letter case does not matter. Six digits leave
// alpha at 255, while eight give it in the last pair: 80 in hex is 128. A wrong digit count (5, 7
// or 0) or a letter outside the hex range gives opaque black, which differs from the valid
// all-zero row only in its alpha of 255 and its error.
const HexCase kHexCases[] = {
    {"578012", 0x57, 0x80, 0x12, 255, false},
    {"#578012", 0x57, 0x80, 0x12, 255, false},
    {"0x578012", 0x57, 0x80, 0x12, 255, false},
    {"FFF0B3", 0xFF, 0xF0, 0xB3, 255, false},
    {"fff0b3", 0xFF, 0xF0, 0xB3, 255, false},
    {"FFF0B380", 0xFF, 0xF0, 0xB3, 128, false},
    {"#0x00000000", 0, 0, 0, 0, false},
    {"57801", 0, 0, 0, 255, true},
    {"5780122", 0, 0, 0, 255, true},
    {"GG0000", 0, 0, 0, 255, true},
    {"", 0, 0, 0, 255, true},
};

TEST(HexToColor, ReadsSixOrEightHexDigitsIgnoringPrefixes) {
    lt::test::LogCapture log;
    SetLogToStandardError(false);
    for (const HexCase& c : kHexCases) {
        SCOPED_TRACE(c.text);
        // Cleared for each row, so that the error count below belongs to this text alone.
        log.Clear();
        const Color color = MapLevelNodeHolder::HexToColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.r / 255.0f);
        EXPECT_FLOAT_EQ(color.g, c.g / 255.0f);
        EXPECT_FLOAT_EQ(color.b, c.b / 255.0f);
        EXPECT_FLOAT_EQ(color.a, c.a / 255.0f);
        EXPECT_EQ(log.Errors().size(), c.error ? 1u : 0u);
    }
    SetLogToStandardError(true);
}

class PathTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    // Builds the scene from text and runs one frame before any test body, so the tests start from
    // pieces that have already been given their closed colour. The order of _mapLevelNodes, A then
    // B then C, is the order in which the pieces open, and pieces keeps the same order.
    PathTest() {
        PreparedScene prepared = PrepareSceneFromText("path fixture", R"({ "objects": [
          { "name": "Canvas", "rectTransform": {}, "components": [ { "type": "Canvas" } ],
            "children": [ { "name": "A", "rectTransform": {}, "components": [ { "type": "Image" } ] },
                          { "name": "B", "rectTransform": {}, "components": [ { "type": "Image" } ] },
                          { "name": "C", "rectTransform": {}, "components": [ { "type": "Image" } ] } ] },
          { "name": "Path", "components": [ { "type": "MapLevelNodeHolder",
              "_mapLevelNodes": ["Canvas/A", "Canvas/B", "Canvas/C"] } ] } ] })",
                                                      "path");
        Activate(prepared);
        holder = GameObject::Find("Path")->GetComponent<MapLevelNodeHolder>();
        for (const char* name : {"Canvas/A", "Canvas/B", "Canvas/C"}) pieces.push_back(GameObject::Find(name)->GetComponent<Image>());
        engine.Step(kFrame);
    }
    /// Per piece: closed (0), open (1) or in between (-1).
    std::vector<int> Colours() const {
        // The comparison is exact, so a colour still fading matches neither end and reads as -1.
        // The two texts here are the closed and the open colour, in that order.
        std::vector<int> colours;
        for (const Image* image : pieces)
            colours.push_back(image->color() == MapLevelNodeHolder::HexToColor("578012")   ? 0
                              : image->color() == MapLevelNodeHolder::HexToColor("FFF0B3") ? 1
                                                                                           : -1);
        return colours;
    }
    void Run(float seconds) { lt::test::StepSeconds(engine, seconds, kFrame); }

    // Declared first, so the engine exists before the constructor body creates objects in it. The
    // pointers below belong to its scene and are not owned here.
    Engine engine;
    MapLevelNodeHolder* holder = nullptr;
    std::vector<Image*> pieces;
};

TEST_F(PathTest, PiecesStartClosedAndOpenOneAfterAnotherInListOrder) {
    EXPECT_EQ(Colours(), (std::vector<int>{0, 0, 0}));
    // The time given is for the whole path and is shared equally: 0.6 s over three pieces. After
    // 0.1 s the first is halfway; after 0.25 s it is done and the second is under way; after 0.75
    // s all are open.
    holder->StartRoutine(holder->OpenNodes(0.6f));  // 0.2 s per piece
    Run(0.1f);
    EXPECT_EQ(Colours(), (std::vector<int>{-1, 0, 0}));
    Run(0.15f);
    EXPECT_EQ(Colours(), (std::vector<int>{1, -1, 0}));
    Run(0.5f);
    EXPECT_EQ(Colours(), (std::vector<int>{1, 1, 1}));
}

TEST_F(PathTest, EachPieceStartsChangingOnTheFrameAfterTheOneItsTurnCameIn) {
    // With frames of 0.05 s, the first piece fills frames 1 to 10, so the second can first differ
    // on frame 11 and the third on frame 21. The 40 frames stepped outlast the 30 that the fade
    // needs.
    holder->StartRoutine(holder->OpenNodes(1.5f));  // 0.5 s per piece: ten frames
    std::vector<int> firstChange(pieces.size(), 0);
    for (int frame = 1; frame <= 40; ++frame) {
        engine.Step(kFrame);
        const std::vector<int> colours = Colours();
        for (size_t i = 0; i < pieces.size(); ++i)
            if (colours[i] != 0 && firstChange[i] == 0) firstChange[i] = frame;
    }
    EXPECT_EQ(firstChange, (std::vector<int>{1, 11, 21}));
}

TEST_F(PathTest, ADesignerCallbackNamingOpenNodesOpensThePathOverTheTimeItGives) {
    const TypeInfo* type = FindType("MapLevelNodeHolder");
    ASSERT_NE(type, nullptr);
    DesignerCallback callback;
    // The call is put together from the type's reflected method, found by name, and one float
    // argument. The test never calls StartRoutine, so Invoke itself has to get the routine running
    // for the colours to change over the next frames.
    callback.AddCall({&holder->gameObject(), type, type->FindMethod("OpenNodes"), {.kind = ArgKind::Float, .floatValue = 0.6f}});
    // Makes sure the name was found, so that a failed lookup shows here and not as a path that
    // stays closed.
    ASSERT_NE(callback.calls().front().method, nullptr);
    callback.Invoke();
    Run(0.1f);
    EXPECT_EQ(Colours(), (std::vector<int>{-1, 0, 0}));
    Run(0.65f);
    EXPECT_EQ(Colours(), (std::vector<int>{1, 1, 1}));
}

TEST_F(PathTest, OpeningInstantlyColoursEveryPieceAtOnce) {
    // No frame is stepped between the call and the check, so the colours must be set before the
    // call returns.
    holder->OpenNodesInstant();
    EXPECT_EQ(Colours(), (std::vector<int>{1, 1, 1}));
}

class PickingTest : public MapTest {
protected:
    // The tap is set 0.01 s ahead of the script's own clock, so it is still to come when the two
    // frames of 0.05 s are run. The script pointer must be set first.
    void Tap(Vector2 screenPoint) {
        script->Tap(script->Now() + 0.01, screenPoint, 0.02);
        Run(0.1f);
    }
    Vector2 ScreenCentre(int position) const {
        return Find("Canvas/Map/Content/" + std::to_string(position)).GetComponent<RectTransform>()->ScreenRect().center();
    }
    // A view only: the input system owns the source once it has been handed over.
    ScriptedInputSource* script = nullptr;
};

TEST_F(PickingTest, TappingANodeNamedThreeSelectsNodeThree) {
    // The raw pointer is taken before ownership moves away, and the source is in place before the
    // map opens and runs its first frame.
    auto owned = std::make_unique<ScriptedInputSource>();
    script = owned.get();
    Input::System().SetSource(std::move(owned));
    Open({{1, 2, 3, 4, 5}, 5, Records(5), 1});
    Run(1.0f);
    Tap(ScreenCentre(3));
    EXPECT_EQ(Find("MapOpener").GetComponent<LevelSelectionController>()->selectedLevel, 3);
    // Positions count from zero, so the node named 3 is the fourth entry. The nodes before it show
    // as unlocked and the one after it stays locked.
    EXPECT_EQ(States(), (std::vector<std::string>{"unlocked", "unlocked", "unlocked", "current", "locked"}));
    Tap({1, 1});  // nothing named by a number there
    EXPECT_EQ(State(3), "current");
}

TEST_F(PickingTest, WithoutAMapOpenerATapAndASpecialNodeEachFailWithOneLineAndTheMapGoesOn) {
    auto owned = std::make_unique<ScriptedInputSource>();
    script = owned.get();
    Input::System().SetSource(std::move(owned));
    Open({{1, 2, 3}, 3, Records(3, {2}), 1});
    Run(1.0f);
    // Only the MapOpener component goes. Its game object stays, along with the
    // LevelSelectionController that has to report the failed tap. Clearing the log afterwards
    // leaves just the lines of the two actions below.
    engine.DestroyImmediate(*map);
    log.Clear();

    Tap(ScreenCentre(1));
    Node(1).SetCurrentNode();  // position 1 holds level id 2, a special level
    EXPECT_EQ(State(1), "current");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "map: LevelSelectionController on 'MapOpener': the scene has no MapOpener to select node 1",
                  "map: LevelNode on '" + Node(1).gameObject().Path() +
                      "': SetCurrentNode: the scene has no MapOpener to show the special level's picture"}));
    Run(0.5f);
    // Half a second of further frames adds no line, so the failures are reported once per action
    // and not once per frame.
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace lifetrail::test
