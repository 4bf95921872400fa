// The content check: each authoring mistake named with its file and object, nothing for clean
// content.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "check/check_command.h"

namespace lt::app {
namespace {

const std::filesystem::path kFixtures = CHECK_FIXTURES;

std::vector<std::string> Lines(const Findings& findings) {
    std::vector<std::string> lines;
    for (const Finding& finding : findings) lines.push_back(Describe(finding));
    return lines;
}

TEST(ContentCheck, CleanContentPassesWithStatusZero) {
    std::ostringstream out;
    EXPECT_EQ(RunCheck(kFixtures / "clean", out), 0);
    EXPECT_NE(out.str().find("no problems found"), std::string::npos) << out.str();
}

TEST(ContentCheck, EveryMistakeIsNamedWithItsFileAndObject) {
    const std::vector<std::string> lines = Lines(CheckContent(kFixtures / "faulty"));
    const std::string expected[] = {
        "scenes/logo.json: System: SceneSystem.LevelOrder[1]: level 7 has no scene (the build holds levels 1 to 1)",
        "scenes/loading.json: System: unknown component type 'SceneSystm'",
        "scenes/map.json: Map: MapOpener._nodeDatas[0] (level 1): a node needs its locked, unlocked and current sprites",
        "scenes/level01.json: no SegmentController in the scene (every level needs one)",
        "scenes/level01.json: no AfterLifeSequence in the scene (every level needs one)",
        "scenes/level01.json: Segment_01: no ResourceManager on the segment object",
        "scenes/level01.json: Segment_01: no PathBaker on the segment object",
        "scenes/level01.json: Segment_01: its template templates/stage.json has the active gates [GateA, GateB], the "
        "segment's _sectionLoaders are [GateA]",
        "scenes/level01.json: EndScreen: the board data/board.json has no boxes",
        "scenes/level01.json: EndScreen: LevelEndPanel.boxRevealTime = 25 is outside 0..10 s (time to type out a box)",
        "scenes/level01.json: Segment_01/Lever: EventListener._listenEvent 'Opne' is not an event of Segment_01",
        "scenes/level01.json: Segment_01/Lever: ResourceGenerator._resource 'Coins': no resource manager",
        "data/orphan.json: unknown data asset type 'NoSuchRecord'",
        "data/broken.json: ",
        "config/remote_config.json: config_level_order '1,x' is not a list of level numbers",
    };
    for (const std::string& text : expected)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(text, 0) == 0; }))
            << "missing: " << text;
    // The correct uses are left alone.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("'Open'"), std::string::npos) << line;
        EXPECT_EQ(line.find("GateOff"), std::string::npos) << line;
    }
}

TEST(ContentCheck, FindingsGiveStatusOneAndACount) {
    std::ostringstream out;
    EXPECT_EQ(RunCheck(kFixtures / "faulty", out), 1);
    EXPECT_NE(out.str().find(" problems\n"), std::string::npos) << out.str();
    std::ostringstream missing;
    EXPECT_EQ(RunCheck(kFixtures / "nowhere", missing), 1);
    EXPECT_NE(missing.str().find("no content folder"), std::string::npos) << missing.str();
}

}  // namespace
}  // namespace lt::app
