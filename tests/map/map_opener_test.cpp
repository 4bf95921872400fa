// The level map: which nodes open, when the start button or the offer appears, where skipping a
// special level leads, and how the map copes with orders and records that do not match it.

#include "map_fixture.h"
#include "platform/data/scene_manager.h"
#include "platform/ui/image_shine.h"
#include "platform/ui/rect_transform.h"
#include "shell/event_manager.h"
#include "shell/preference_manager.h"

namespace lifetrail::test {
namespace {

using NodeStates = std::vector<std::string>;
const std::string L = "locked", U = "unlocked", C = "current";

struct OpenCase {
    const char* name;
    MapLayout layout;
    NodeStates expected;
    float startButtonAt;  // seconds after the map's first frame
};

// Each row gives the order of level ids, the number of nodes, the records and the stored level.
// The stored level counts from 1 and is mapped to a position by (level - 1) modulo the length of
// the order: 6 gives 5 % 5 = 0, and 14 gives 13 % 5 = 3. Rows that end at position 0 expect the
// button after 0.3 s, the others 0.5 s later.
const OpenCase kOpenCases[] = {
    {"first level: no scroll wait", {{1, 2, 3, 4, 5}, 5, Records(5), 1}, {C, L, L, L, L}, 0.3f},
    {"third level", {{1, 2, 3, 4, 5}, 5, Records(5), 3}, {U, U, C, L, L}, 0.8f},
    {"last level", {{1, 2, 3, 4, 5}, 5, Records(5), 5}, {U, U, U, U, C}, 0.8f},
    {"past the end wraps", {{1, 2, 3, 4, 5}, 5, Records(5), 6}, {C, L, L, L, L}, 0.3f},
    {"far past the end wraps", {{1, 2, 3, 4, 5}, 5, Records(5), 14}, {U, U, U, C, L}, 0.8f},
    {"a special first level is not offered", {{5, 1, 2, 3, 4}, 5, Records(5, {5}), 1}, {C, L, L, L, L}, 0.3f},
};

// The states are read before any time has run, then the button is checked on both sides of its due
// time. The nodes are compared after that, so the table describes the settled map and not the
// opening animation.
TEST_F(MapTest, NodesOpenUpToTheCurrentOneAndTheStartButtonFollows) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.name);
        Open(c.layout);
        EXPECT_EQ(States(), NodeStates(5, L)) << "every node starts locked";
        EXPECT_FALSE(Shown("Canvas/Start"));
        EXPECT_FALSE(Shown("Canvas/AdPanel"));
        // Stopping 0.1 s short and then running the rest pins the delay to a window. A button that
        // came early would fail the first check, a late one the second.
        Run(c.startButtonAt - 0.1f);
        EXPECT_FALSE(Shown("Canvas/Start")) << "too early";
        Run(0.1f);
        EXPECT_TRUE(Shown("Canvas/Start"));
        EXPECT_FALSE(Shown("Canvas/AdPanel"));
        EXPECT_EQ(States(), c.expected);
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(MapTest, TheContentScrollsByOneAndAHalfTimesTheDistanceToTheCurrentNode) {
    Open({{1, 2, 3, 4, 5}, 5, Records(5), 4});
    // Stored level 4 is position 3, so its node lies three spacings above the first one at -600.
    // The content moves the opposite way, which is why the expected y is negated.
    const float nodeY = -600 + 3 * kNodeSpacing;
    Run(1.0f);
    const auto& content = *Find("Canvas/Map/Content").GetComponent<RectTransform>();
    EXPECT_NEAR(content.anchoredPosition().y, -nodeY * 1.5f, 1e-3f);
}

TEST_F(MapTest, LabelsShowThePlaceInTheOrderAndSpecialNodesShine) {
    // Level ids and positions differ here on purpose: id 3 stands at position 0 and the special id
    // 2 at position 2. Labels taken from the id would show 3 on the first node instead of 1.
    Open({{3, 1, 2}, 3, Records(3, {2}), 1});
    Run(0.2f);
    const LevelNode& first = Node(0);  // level id 3
    EXPECT_EQ(first.unlockedText->text(), "1");
    EXPECT_EQ(first.currentText->text(), "1");
    const LevelNode& special = Node(2);  // level id 2
    EXPECT_EQ(special.unlockedText->text(), "");
    EXPECT_EQ(special.currentText->text(), "");
    // The locked and unlocked pictures of a special node are enlarged, while the current one keeps
    // scale 1. The shine, in contrast, is on for the locked and the current picture alike.
    EXPECT_FLOAT_EQ(special.lockedImage->transform().localScale().x, LevelNode::kShineScale);
    EXPECT_FLOAT_EQ(special.unlockedImage->transform().localScale().y, LevelNode::kShineScale);
    EXPECT_FLOAT_EQ(special.currentImage->transform().localScale().x, 1.0f);
    for (const LevelNode* node : {&first, &special}) {
        const bool shines = node == &special;
        EXPECT_EQ(node->lockedImage->GetComponent<ImageShine>()->enabled(), shines);
        EXPECT_EQ(node->currentImage->GetComponent<ImageShine>()->enabled(), shines);
    }
}

TEST_F(MapTest, AnIncompleteRecordIsReportedOnceAndShowsWhatItHas) {
    MapLayout layout{{1, 2, 3}, 3, Records(3), 1};
    // Records are indexed from 0 and level ids from 1, so index 1 is level 2. The text has a
    // locked sprite but no unlocked one, and the checks below expect the first to be shown and the
    // second to stay null.
    layout.records[1] = R"({ "lockedSprite": {"asset": "sprites/node.png"}, "isSpecial": true })";
    Open(layout);
    Run(0.5f);
    EXPECT_EQ(log.Count("NodeData is not set properly for level 2"), 1);
    // The total is checked as well as the message, so an incomplete record may not set off further
    // errors elsewhere.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(Node(1).lockedImage->sprite(), nullptr);
    EXPECT_EQ(Node(1).unlockedImage->sprite(), nullptr);
}

// With the bundled kind of order, special level 5 sits at position 3.
TEST_F(MapTest, ASpecialLevelIsOfferedAndItsRejectButtonComesThreeSecondsLater) {
    // Stored level 4 means position 3, and the order has the special level 5 there. The offer
    // therefore takes the place of the start button.
    Open({{1, 2, 3, 5, 4}, 5, Records(5, {5}), 4});
    Run(0.8f);
    EXPECT_TRUE(Shown("Canvas/AdPanel"));
    EXPECT_FALSE(Shown("Canvas/Start"));
    EXPECT_EQ(State(3), C);
    EXPECT_EQ(Find("Canvas/AdPanel/Picture").GetComponent<Image>()->sprite(), Node(3).nodeData().specialSprite);
    // The two runs bracket the delay: the reject button is still hidden 2.9 s after the offer was
    // seen and shown at 3.1 s.
    Run(2.9f);
    EXPECT_FALSE(Shown("Canvas/AdPanel/Reject"));
    Run(0.2f);
    EXPECT_TRUE(Shown("Canvas/AdPanel/Reject"));
    EXPECT_FALSE(Shown("Canvas/Start"));
}

// The stored level and the loaded level are separate expectations because the first is a running
// count that is not wrapped, while the second is the id found at the wrapped position.
struct SkipCase {
    const char* name;
    MapLayout layout;
    int storedLevel;       // after the skip
    const char* loaded;    // the level the scene system then loads
};

// A skip advances the stored level at least once and goes on while the level at the new position
// is special. With specials 3 and 4 and stored level 3, it passes 4, which is special too, and
// stops at 5.
const SkipCase kSkipCases[] = {
    // Through the order position 4 is level 4; read by position it would be record 5, special
    // again, and the skip would wrap round to level 1.
    {"on to the next place in the order", {{1, 2, 3, 5, 4}, 5, Records(5, {5}), 4}, 5, "level04"},
    {"two specials in a row", {{1, 2, 3, 4, 5}, 5, Records(5, {3, 4}), 3}, 5, "level05"},
    // The check wraps to position 0; the stored level stays unwrapped.
    {"from the last place wraps", {{1, 2, 3, 4, 5}, 5, Records(5, {5}), 5}, 6, "level01"},
    {"wraps onto a special first level", {{1, 2, 3, 4, 5}, 5, Records(5, {1, 5}), 5}, 7, "level02"},
    // Every record special: 31 advances in all, from position 4 to 35.
    {"stops after 31 advances", {{1, 2, 3, 4, 5}, 5, Records(5, {1, 2, 3, 4, 5}), 5}, 36, "level01"},
};

// The handler is a plain function without captures, so its count has to live outside the test
// body.
int g_sceneLoads = 0;
void CountSceneLoad() { ++g_sceneLoads; }

TEST_F(MapTest, SkippingASpecialLevelGoesOnToTheNextOrdinaryOne) {
    // The handler is added once, ahead of the loop. Adding it for each case would count one load
    // several times.
    EventManager::OnSceneLoad.Add(&CountSceneLoad);
    for (const SkipCase& c : kSkipCases) {
        SCOPED_TRACE(c.name);
        Open(c.layout);
        Run(0.8f);
        ASSERT_TRUE(Shown("Canvas/AdPanel"));
        // Clearing the count after the map has opened makes the check below cover the skip alone.
        g_sceneLoads = 0;
        map->SkipNextScene();
        EXPECT_EQ(PreferenceManager::CurrentLevel(), c.storedLevel);
        EXPECT_EQ(g_sceneLoads, 1);
        // The load event is counted before this step, but the active scene is read after it, as
        // the requested scene becomes active with the next engine step.
        engine.Step(kFrame);
        EXPECT_EQ(ActiveScene(), c.loaded);
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(MapTest, AnEmptyOrderFollowsTheBuildsLevelScenes) {
    // With no order, the number of level scenes in the build is the modulus: (7 - 1) % 5 = 1. The
    // sixth node lies beyond those five levels.
    Open({{}, 6, Records(5), 7});  // five level scenes: level 7 is position 1
    Run(0.8f);
    EXPECT_EQ(map->totalLevel, 5);
    EXPECT_EQ(States(), (NodeStates{U, C, L, L, L, L}));
    EXPECT_EQ(Node(4).currentText->text(), "5");
    EXPECT_EQ(Node(5).currentText->text(), "?") << "a node past the build's levels gets no record";
    // The current level is an ordinary one here, and a skip still advances: stored level 8 is
    // position 7 % 5 = 2, which is level 3.
    map->SkipNextScene();
    engine.Step(kFrame);
    EXPECT_EQ(ActiveScene(), "level03");
}

TEST_F(MapTest, ExtraNodesStayLockedAndAMissingRecordIsReportedOnce) {
    // Three entries for five nodes; level id 9 has no record.
    Open({{1, 9, 2}, 5, Records(3), 3});
    Run(0.8f);
    EXPECT_EQ(States(), (NodeStates{U, U, C, L, L}));
    EXPECT_TRUE(Shown("Canvas/Start"));
    // A limit far above the three entries shows that unlocking also stops at the end of the order.
    map->maxLevel = 10;
    // Position 4 has a node but no entry in the order, so nothing is marked current and the node
    // stays locked.
    map->SelectSpecificNode(4);
    EXPECT_EQ(States(), (NodeStates{U, U, U, L, L}));
    map->SelectSpecificNode(1);
    EXPECT_EQ(States(), (NodeStates{U, C, U, L, L}));
    // The nodes have been refreshed by two selections since the map opened, and the missing record
    // must not be reported again.
    EXPECT_EQ(log.Count("no NodeData for level id 9"), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(MapTest, AnOrderLongerThanTheNodesStillOffersTheLevelWithoutANode) {
    // Five entries meet three nodes, and stored level 5 points at position 4. All three nodes lie
    // before it and unlock, and the offer depends on the record of level 5 and not on a node.
    Open({{1, 2, 3, 4, 5}, 3, Records(5, {5}), 5});
    Run(0.8f);
    EXPECT_EQ(States(), (NodeStates{U, U, U}));
    EXPECT_TRUE(Shown("Canvas/AdPanel"));
    EXPECT_EQ(log.Count("no level node at position 4 (3 nodes)"), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(MapTest, SelectingANodeUnlocksUpToMaxLevelAndMarksIt) {
    Open({{1, 2, 3, 4, 5}, 5, Records(5), 1});
    Run(0.5f);
    map->SelectSpecificNode(2);
    EXPECT_EQ(States(), (NodeStates{U, U, C, U, L}));  // maxLevel 3: positions 0..3 unlock
    // The earlier choice at position 2 falls back to unlocked, so at most one node is current.
    // Position 4 was locked until now and still becomes current when selected.
    map->SelectSpecificNode(4);
    EXPECT_EQ(States(), (NodeStates{U, U, U, U, C}));
}

TEST_F(MapTest, OpenNextSceneLoadsTheStoredLevelThroughTheOrder) {
    // Stored level 2 is position 1, where the order holds id 4. Unlike a skip, opening the next
    // scene does not advance first.
    Open({{2, 4, 1}, 3, Records(4), 2});
    Run(0.8f);
    map->OpenNextScene();
    engine.Step(kFrame);
    EXPECT_EQ(ActiveScene(), "level04");
}

TEST_F(MapTest, WatchingWithoutARewardedAdManagerKeepsTheOfferOpen) {
    Open({{1, 2, 3, 5, 4}, 5, Records(5, {5}), 4});
    Run(0.8f);
    map->WatchAd();
    // A scene change would take effect in this step, so the checks after it prove that none was
    // requested.
    engine.Step(kFrame);
    EXPECT_TRUE(Shown("Canvas/AdPanel"));
    EXPECT_EQ(ActiveScene(), "map");
    EXPECT_EQ(log.Count("WatchAd without a RewardedAdManager"), 1);
}

}  // namespace
}  // namespace lifetrail::test
