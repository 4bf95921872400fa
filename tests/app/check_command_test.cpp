// The content check: each authoring mistake named with its file and object, nothing for clean
// content.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "check/check_command.h"
#include "platform/render/render_device.h"

namespace lt::app {
namespace {

// Runs the content check over a clean and a faulty fixture folder and compares what it says with
// expected texts. CheckContent hands back findings, which Lines turns into text to search, while
// RunCheck writes to a stream and returns the exit status. Three tests read the same faulty
// folder, so a mistake added there for one of them reaches the others too.
const std::filesystem::path kFixtures = CHECK_FIXTURES;

// Keeps the order of the findings, though the tests search the whole list and do not depend on it.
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
    // Each entry is the beginning of a line, not all of it: "data/broken.json: " accepts whatever
    // reason follows. The unreadable image of folder_map.json is expected twice, once under the
    // material itself and once under the template that uses it, with the path from one to the
    // other spelled out.
    const std::string expected[] = {
        "scenes/logo.json: System: SceneSystem.LevelOrder[1]: level 7 has no scene (the build holds levels 1 to 1)",
        "scenes/logo.json: RemoteConfig: RemoteConfigManager.NewLevelOrder[0]: level 0 has no scene",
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
        // What play would load and fail on: images, shaders, the files segment data names,
        // numbers that leave a level unwinnable, the configuration's types, the build settings.
        "scenes/node_folder.json: Map: MapOpener._nodeDatas[0].lockedSprite: data: cannot read the image file (Is a directory)",
        "templates/texture_folder.json: Prop: MeshRenderer.materials[0]: materials/folder_map.json: Material.values._BaseMap: images: "
        "cannot read the image file (Is a directory)",
        "materials/folder_map.json: Material.values._BaseMap: images: cannot read the image file (Is a directory)",
        "materials/no_shader.json: shader 'nosuch': no built-in shader and no shaders/nosuch.frag",
        "data/huge_portrait.json: CharacterSprite: images/huge.png: the image is 100000 x 100000, larger than the largest texture",
        "data/huge_portrait.json: Ghost: data: templates/nowhere.json: cannot read the file (No such file or directory)",
        "data/corrupt_portrait.json: CharacterSprite: images/corrupt.png: cannot decode image",
        "data/corrupt_portrait.json: Ghost: data: '../ghost.json': a content path cannot leave the content folder",
        "data/no_ghost.json: CharacterSprite: images/none.png: cannot read the image file (No such file or directory)",
        "data/no_ghost.json: Ghost: the template templates/stage.json has no Ghost on its top object",
        "data/empty_ghost.json: CharacterSprite: data: cannot read the image file (Is a directory)",
        "data/empty_ghost.json: Ghost: names no ghost template",
        "scenes/level01.json: Segment_01: the stage stands at (1e+30, 0, 0): stages stay within 1000 units of the origin",
        "scenes/level01.json: Segment_01/Chest: TransferObject._collectionSize is 0: the drop-off never fills",
        "scenes/level01.json: Segment_01/Bin: TransferObject._collectionSize is -2: the drop-off never fills",
        "config/numeric_order.json: config_level_order: expected a text of level numbers separated by \",\", found a number",
        "build_settings.json: include: expected a file path inside the settings' folder",
        "fonts/ui.ttf: not a TrueType font",
        "templates/shooter.json: Gun: AutoShooter._bulletTemplate: data: templates/none.json: cannot read the file",
        "scenes/shooter_override.json: Gun: AutoShooter._muzzleParticle: data: '../flash.json': a content path cannot leave",
    };
    // rfind(text, 0) can match at position 0 alone, so this is a "starts with" test. It looks for
    // missing findings and lets extra ones pass, which is why the loop after it names texts that
    // may not turn up.
    for (const std::string& text : expected)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(text, 0) == 0; }))
            << "missing: " << text;
    // The correct uses are left alone.
    for (const std::string& line : lines) {
        // The misspelt event is quoted as 'Opne', so a quoted 'Open' would mean that the right
        // spelling was reported as well.
        EXPECT_EQ(line.find("'Open'"), std::string::npos) << line;
        // This name may not appear even inside the finding that lists the template's active gates.
        EXPECT_EQ(line.find("GateOff"), std::string::npos) << line;
        // The bullet template's mistake belongs to templates/shooter.json, and the scene with its
        // own _muzzleParticle finding must not report it again.
        EXPECT_EQ(line.find("shooter_override.json: Gun: AutoShooter._bulletTemplate"), std::string::npos) << line;
        EXPECT_EQ(line.find("the game does not register"), std::string::npos) << line;
    }
}

TEST(ContentCheck, AFragmentStageThatDoesNotCompileIsOneLineWhereAGpuIsThere) {
    std::string why;
    // The device is made just to learn whether one can be had; the check below is not given it.
    if (!gpu::CreateRenderDevice({.backend = gpu::Backend::Offscreen, .width = 16, .height = 16}, why))
        GTEST_SKIP() << "no offscreen device here (the check then reads only the shaders' names): " << why;
    const std::vector<std::string> lines = Lines(CheckContent(kFixtures / "faulty"));
    const std::string expected = "materials/broken_shader.json: shader 'broken': shaders/broken.frag: fragment stage does not compile: ";
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(expected, 0) == 0; });
    // Stops the test here, since the lines below dereference the iterator.
    ASSERT_NE(line, lines.end());
    EXPECT_NE(line->find("nonsense"), std::string::npos) << *line;
    // A compiler's message may span several lines, but a finding has to stay on one.
    EXPECT_EQ(line->find('\n'), std::string::npos) << *line;
}

TEST(ContentCheck, FindingsGiveStatusOneAndACount) {
    std::ostringstream out;
    EXPECT_EQ(RunCheck(kFixtures / "faulty", out), 1);
    // Matches the end of a count without fixing the number, so mistakes can be added to the
    // fixtures. The clean result cannot match, because there "problems" is followed by " found".
    EXPECT_NE(out.str().find(" problems\n"), std::string::npos) << out.str();
    std::ostringstream missing;
    // A folder that does not exist gives the same status as findings do, so the text has to tell
    // the two apart.
    EXPECT_EQ(RunCheck(kFixtures / "nowhere", missing), 1);
    EXPECT_NE(missing.str().find("no content folder"), std::string::npos) << missing.str();
}

}  // namespace
}  // namespace lt::app
