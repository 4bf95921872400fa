// `lifetrail play` over the fixture game (logo, loading, map, one level), run in process as the
// command line runs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/image.h"
#include "play_options.h"
#include "play_runner.h"
#include "support/read_file.h"
#include "support/temp_dir.h"

namespace lt::app {
namespace {

using test::Sent;
using test::StoredLevel;

// Plays whole headless sessions and judges them by what they leave behind: exit status, standard
// error, log lines, stored level, event journal and screenshots. Runs use the fixture content
// unless a test passes an altered copy from CopyOfFixture. The data folder carries progress from
// one run to the next, so a test reuses a folder to check what persists and takes a new TempDir to
// start without progress. As no player is there to quit, a run needs an end, given as seconds, as
// a number of levels or by a recording.
test::PlayOutcome Play(std::vector<std::string> args, const std::filesystem::path& content = APP_FIXTURES) {
    return test::Play(std::move(args), content);
}

/// A copy of the fixture game to change.
std::filesystem::path CopyOfFixture(const lt::test::TempDir& dir) {
    // The copy lies inside the caller's TempDir, which therefore has to outlive the runs that read
    // it. Without the recursive option only the top folder's own files would be copied, and the
    // scenes and autoplay scripts would be left out.
    const std::filesystem::path copy = dir / "content";
    std::filesystem::copy(APP_FIXTURES, copy, std::filesystem::copy_options::recursive);
    return copy;
}

// The text in says may be any part of the first error line, so an entry can be as short as
// "excludes" where the rest of the wording does not matter.
struct BadOptions {
    std::vector<std::string> args;
    std::string says;
};

TEST(PlayOptions, BadValuesAndCombinationsFailWithOneClearLine) {
    lt::test::TempDir dir;
    std::ofstream(dir / "a-file") << "not a folder";
    // A real file and a real folder, so that an option can be handed the wrong kind of path and
    // the message can be checked with the path in it.
    const std::string file = (dir / "a-file").string(), folder = dir.Path().string();
    // The values sit at the edges of what parsers accept: 99999999999 does not fit in 32 bits and
    // must be refused rather than wrapped, "nan" and "inf" are numbers to the C library's parser,
    // and "1s" starts with a valid number. The seed's upper bound, 4294967295, is 2^32 - 1, so -1
    // and 1e20 fall outside it on either side.
    const BadOptions cases[] = {
        {{"--headless", "--fps", "0"}, "--fps: '0' is not a whole number in 1..1000"},
        {{"--headless", "--fps", "1e3", "--seconds", "1"}, "--fps: '1e3' is not a whole number in 1..1000"},
        {{"--headless", "--seconds", "1", "--levels", "1"}, "excludes"},
        {{"--headless", "--seconds", "1", "--screenshot-every", "2"}, "requires"},
        {{"--headless", "--level", "0", "--seconds", "1"}, "--level: '0' is not a whole number in 1..1000000"},
        {{"--headless", "--level", "99999999999", "--seconds", "1"}, "--level: '99999999999' is not a whole number in 1..1000000"},
        {{"--headless", "--levels", "0"}, "--levels: '0' is not a whole number in 1..1000000"},
        {{"--headless", "--seconds", "nan"}, "--seconds: 'nan' is not a number of seconds above 0"},
        {{"--headless", "--seconds", "inf"}, "--seconds: 'inf' is not a number of seconds above 0"},
        {{"--headless", "--seconds", "-1"}, "--seconds: '-1' is not a number of seconds above 0"},
        {{"--headless", "--seconds", "1s"}, "--seconds: '1s' is not a number of seconds above 0"},
        {{"--headless", "--seconds", "1", "--screenshots", folder, "--screenshot-every", "nan"},
         "--screenshot-every: 'nan' is not a number of seconds above 0"},
        {{"--headless", "--seconds", "1", "--seed", "-1"}, "--seed: '-1' is not a whole number in 0..4294967295"},
        {{"--headless", "--seconds", "1", "--seed", "1e20"}, "--seed: '1e20' is not a whole number in 0..4294967295"},
        {{"--headless", "--offer", "maybe", "--seconds", "1"}, "--offer"},
        {{"--headless", "--seconds", "1", "--data-dir", ""}, "--data-dir: an empty value names nothing"},
        {{"--headless", "--seconds", "1", "--data-dir", file}, "--data-dir: " + file + " is a file, not a folder"},
        {{"--headless", "--seconds", "1", "--screenshots", file}, "--screenshots: " + file + " is a file, not a folder"},
        {{"--headless", "--seconds", "1", "--content", ""}, "--content: an empty value names nothing"},
        {{"--headless", "--seconds", "1", "--record", folder}, "--record: " + folder + " is a folder, not a file"},
        {{"--headless", "--seconds", "1", "--record", "/nonexistent/run.json"},
         "--record: /nonexistent/run.json: there is no folder /nonexistent to write it into"},
        {{"--headless", "--replay", ""}, "--replay: an empty value names nothing"},
        {{"--headless", "--replay", "run.json", "--seed", "3"}, "--seed excludes --replay"},
        {{"--headless", "--replay", "run.json", "--fresh"}, "--fresh excludes --replay"},
        {{"--headless"}, "needs an end: give --seconds S or --levels K"},
        {{"--headless", "--replay", "run.json", "--autoplay"}, "cannot be combined with --autoplay"},
        {{"--headless", "--replay", "/nonexistent/run.json"}, "replay: /nonexistent/run.json: cannot be read"},
    };
    for (const BadOptions& c : cases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        const test::PlayOutcome outcome = Play(c.args);
        EXPECT_NE(outcome.status, 0) << shown;
        // With no newline in the text, find returns npos and substr takes everything, so an
        // unterminated single line works too. The expected words must stand in this first line;
        // finding them further down is not enough.
        const std::string first = outcome.errors.substr(0, outcome.errors.find('\n'));
        EXPECT_NE(first.find(c.says), std::string::npos) << shown << ": " << outcome.errors;
        // Keeps the message short enough to read at a glance. Messages that quote a path of the
        // temporary folder spend part of the 160 characters on it.
        EXPECT_LT(first.size(), 160u) << shown << ": " << first;
    }
}

TEST(Play, MissingContentIsNamed) {
    lt::test::TempDir data;
    // The content path is never created, so the error must name the build.json that is not there.
    const test::PlayOutcome outcome = Play({"--headless", "--seconds", "1", "--data-dir", data.Path().string()}, data / "nothing");
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("nothing: no build.json in it"), std::string::npos) << outcome.errors;
}

TEST(Play, HeadlessRunForSecondsEndsAsAsked) {
    lt::test::TempDir data;
    const test::PlayOutcome outcome = Play({"--headless", "--seconds", "3", "--fps", "50", "--data-dir", data.Path().string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // Game time advances by a fixed step, so the count is exact: 3 s at 50 frames a second is 150
    // frames. No level is completed because nothing plays the game without --autoplay.
    EXPECT_EQ(outcome.log.back(), "lifetrail: play: 150 frames, 3 s of game time, 0 levels completed");
    // Logo (1 s), then loading, then the level.
    EXPECT_NE(std::find(outcome.log.begin(), outcome.log.end(), "Event Debug Segment Started: Order1_level01_Stage"),
              outcome.log.end());
}

TEST(Play, LevelSetsTheStoredCurrentLevelAndFreshForgetsIt) {
    lt::test::TempDir data;
    // The three runs share one folder and their order matters: the first stores level 3, the
    // second must find it untouched without --level, and the third clears it. The runs can be this
    // short because the level is stored at the start.
    ASSERT_EQ(Play({"--headless", "--seconds", "0.1", "--level", "3", "--data-dir", data.Path().string()}).status, 0);
    EXPECT_EQ(StoredLevel(data.Path()), 3);
    ASSERT_EQ(Play({"--headless", "--seconds", "0.1", "--data-dir", data.Path().string()}).status, 0);
    EXPECT_EQ(StoredLevel(data.Path()), 3);
    ASSERT_EQ(Play({"--headless", "--seconds", "0.1", "--fresh", "--data-dir", data.Path().string()}).status, 0);
    // StoredLevel also returns 1 when nothing is stored, so this holds whether the value was
    // removed or set back to 1.
    EXPECT_EQ(StoredLevel(data.Path()), 1);
}

TEST(Play, FreshLeavesAFolderThatIsNotAGameDataFolderAlone) {
    lt::test::TempDir data;
    // One foreign file is enough to make the folder something other than game data. The run has to
    // refuse it and also leave the file in place, so both are checked.
    std::ofstream(data / "letter.txt") << "keep me";
    const test::PlayOutcome outcome = Play({"--headless", "--seconds", "0.1", "--fresh", "--data-dir", data.Path().string()});
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("is not a lifetrail data folder"), std::string::npos) << outcome.errors;
    EXPECT_TRUE(std::filesystem::exists(data / "letter.txt"));
}

// Headless, a level that cannot be loaded ends the run at once with the load's error, whether
// the run was to last a time or a number of levels (autoplay would only see the loading screen).
TEST(Play, AHeadlessRunStopsWithTheErrorOfASceneThatFailsToLoad) {
    lt::test::TempDir dir;
    const std::filesystem::path content = CopyOfFixture(dir);
    // The replacement is valid JSON with an unknown component type, so the failure comes from
    // building the scene and not from parsing the file.
    std::ofstream(content / "scenes/level01.json", std::ios::trunc)
        << R"({ "objects": [ { "name": "Stage", "components": [ { "type": "NoSuchComponent" } ] } ] })";
    const std::vector<std::string> ends[] = {{"--seconds", "20"}, {"--autoplay", "--levels", "1"}};
    for (const std::vector<std::string>& end : ends) {
        // Each way of ending gets its own data folder, so the second run does not start from what
        // the first one stored.
        lt::test::TempDir data;
        std::vector<std::string> args = {"--headless", "--data-dir", data.Path().string()};
        args.insert(args.end(), end.begin(), end.end());
        const test::PlayOutcome outcome = Play(args, content);
        EXPECT_NE(outcome.status, 0) << end[0];
        EXPECT_NE(outcome.errors.find("lifetrail: play: a scene failed to load, so the game cannot go on: data: "
                                      "scenes/level01.json: Stage: unknown component type 'NoSuchComponent'\n"),
                  std::string::npos)
            << end[0] << ": " << outcome.errors;
        // The load error has to come without a complaint about a missing autoplay script, which
        // would point away from the cause.
        EXPECT_EQ(outcome.errors.find("no script for scene"), std::string::npos) << outcome.errors;
    }
}

TEST(Play, HeadlessScreenshotsArePhoneSizedPictures) {
    lt::test::TempDir data, shots;
    const test::PlayOutcome outcome = Play({"--headless", "--seconds", "2", "--data-dir", data.Path().string(), "--screenshots",
                                  shots.Path().string(), "--screenshot-every", "1"});
    // Only a failure that mentions rendering skips the test. Any other failure goes on to the
    // assertion below and is reported.
    if (outcome.status != 0 && outcome.errors.find("render:") != std::string::npos)
        GTEST_SKIP() << "no offscreen rendering here: " << outcome.errors;
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(shots.Path())) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 3u);  // after the first frame, at 1 s and at 2 s
    for (const std::filesystem::path& file : files) {
        std::string error;
        const gpu::Image image = gpu::LoadPng(file, error);
        ASSERT_EQ(image.width, 828) << file << error;
        ASSERT_EQ(image.height, 1792) << file;
        std::set<std::uint32_t> colours;
        // Samples every 97th pixel, at four bytes each, and stops at the second colour. As 97 does
        // not divide the width of 828, the samples move to other columns from row to row instead
        // of running down the same ones. An 828 x 1792 picture gives at most 15297 samples. The
        // red, green and blue bytes are packed into one number and alpha is left out, so a change
        // in alpha alone does not count as a second colour.
        for (size_t i = 0; i + 3 < image.pixels.size() && colours.size() < 2; i += 4 * 97)
            colours.insert(std::uint32_t(image.pixels[i]) | image.pixels[i + 1] << 8 | image.pixels[i + 2] << 16);
        EXPECT_GE(colours.size(), 2u) << file << " is all one colour";
    }
}

TEST(Autoplay, PlaysTheLevelToTheMap) {
    lt::test::TempDir data;
    const test::PlayOutcome outcome = Play({"--headless", "--autoplay", "--levels", "1", "--data-dir", data.Path().string()});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    // The summary uses the singular for one level, where a run without any says "0 levels
    // completed".
    EXPECT_NE(outcome.log.back().find("1 level completed"), std::string::npos) << outcome.log.back();
    // Completing level 1 moves the stored level on to 2, which shows that the progress was saved
    // and not just counted.
    EXPECT_EQ(StoredLevel(data.Path()), 2);
}

TEST(Autoplay, WalksAStageWhosePlayerIsTheReducedMovementVariant) {
    lt::test::TempDir dir, data;
    const std::filesystem::path content = CopyOfFixture(dir);
    const std::filesystem::path scene = content / "scenes/level01.json";
    std::stringstream text;
    text << std::ifstream(scene).rdbuf();
    std::string json = text.str();
    const std::string steered = R"("type": "PlayerMovement")";
    // The text must match the scene file to the space. If the fixture is reformatted, the test
    // stops here with a clear failure, where replace would throw on the npos position.
    ASSERT_NE(json.find(steered), std::string::npos);
    json.replace(json.find(steered), steered.size(), R"("type": "NonCameraPlayerMovement")");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the run reads it.
    std::ofstream(scene, std::ios::trunc) << json;
    const test::PlayOutcome outcome = Play({"--headless", "--autoplay", "--levels", "1", "--data-dir", data.Path().string()}, content);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(StoredLevel(data.Path()), 2);
}

TEST(Autoplay, AStepThatTimesOutStopsTheRunAndSaysWhich) {
    lt::test::TempDir dir, data;
    const std::filesystem::path content = CopyOfFixture(dir);
    // The first step can succeed and the second names an object that the scene does not have.
    // Steps are counted from 1 in the message, so the failing one is "step 2", and its timeout of
    // 1 s keeps the test short.
    std::ofstream(content / "autoplay/level01.json", std::ios::trunc)
        << R"({ "steps": [ { "tap": "HUD/PressToStart" }, { "walkTo": "Stage/Nowhere", "timeout": 1 } ] })";
    const test::PlayOutcome outcome = Play({"--headless", "--autoplay", "--levels", "1", "--data-dir", data.Path().string()}, content);
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find("autoplay/level01.json: step 2"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("timed out after 1 s: Stage/Nowhere is not in scene 'level01'"), std::string::npos)
        << outcome.errors;
}

/// The machine's reachability as LIFETRAIL_REACHABILITY states it, for one test.
class ReachabilityFor {
public:
    explicit ReachabilityFor(const char* value) : _was(std::getenv("LIFETRAIL_REACHABILITY")) {
        setenv("LIFETRAIL_REACHABILITY", value, 1);
    }
    ~ReachabilityFor() { _was ? setenv("LIFETRAIL_REACHABILITY", _was->c_str(), 1) : unsetenv("LIFETRAIL_REACHABILITY"); }

private:
    std::optional<std::string> _was;
};

TEST(Play, WithoutANetworkTheRunSaysHowToPlayOfflineAndOfflinePlays) {
    lt::test::TempDir dir, data;
    const std::filesystem::path content = CopyOfFixture(dir);
    {  // the fixture's checker names its own reachability; this level asks the machine
        const std::filesystem::path scene = content / "scenes/level01.json";
        std::string text = lt::test::ReadFile(scene);
        // The trailing comma is part of the text to erase; left behind, it would make the scene
        // invalid JSON.
        const std::string own = R"("ReachabilityOverride": "reachable",)";
        ASSERT_NE(text.find(own), std::string::npos);
        text.erase(text.find(own), own.size());
        std::ofstream(scene, std::ios::trunc) << text;
    }
    const std::vector<std::string> level = {"--headless", "--autoplay", "--levels", "1", "--fresh", "--data-dir",
                                            data.Path().string()};
    ReachabilityFor machine("not-reachable");
    const test::PlayOutcome blocked = Play(level, content);
    EXPECT_NE(blocked.status, 0);
    EXPECT_NE(blocked.errors.find("no network, so the game will wait on its NO CONNECTION screen; to play "
                                  "without a network, add --offline"),
              std::string::npos)
        << blocked.errors;

    // The second run is the first with --offline added and nothing else changed, so that option
    // alone has to account for the different result. The --fresh in both clears what the blocked
    // run left in the shared data folder.
    std::vector<std::string> offline = level;
    offline.push_back("--offline");
    const test::PlayOutcome played = Play(offline, content);
    ASSERT_EQ(played.status, 0) << played.errors;
    EXPECT_EQ(played.errors.find("no network"), std::string::npos) << played.errors;
    EXPECT_EQ(StoredLevel(data.Path()), 2);
}

// Takes the log by value because it edits its copy. The closing summary also begins with
// "lifetrail: play: " but is not followed by "content ", so it stays in and is compared as well.
std::vector<std::string> GameLog(std::vector<std::string> log) {
    // The program's own first line names the mode and folders; the game's lines follow it.
    std::erase_if(log, [](const std::string& line) { return line.rfind("lifetrail: play: content ", 0) == 0; });
    return log;
}

TEST(Replay, ARecordedRunPlaysBackTheSame) {
    lt::test::TempDir first, second, files;
    const std::string record = (files / "run.json").string();
    const test::PlayOutcome recorded = Play({"--headless", "--autoplay", "--levels", "1", "--fresh", "--seed", "7", "--fps", "30",
                                   "--data-dir", first.Path().string(), "--record", record});
    ASSERT_EQ(recorded.status, 0) << recorded.errors;
    // The replay is given no seed, frame rate, level count or --autoplay; what the run needs of
    // these has to come from the recording. Its own data folder keeps its events and stored level
    // apart from those of the recorded run.
    const test::PlayOutcome replayed = Play({"--headless", "--replay", record, "--data-dir", second.Path().string()});
    ASSERT_EQ(replayed.status, 0) << replayed.errors;

    EXPECT_EQ(GameLog(replayed.log), GameLog(recorded.log));
    const std::vector<std::string> sent = Sent(first.Path());
    // Guards the comparison below, which two empty journals would pass as well.
    EXPECT_NE(std::find_if(sent.begin(), sent.end(), [](auto& l) { return l.find("segment_start") != std::string::npos; }),
              sent.end());
    EXPECT_EQ(Sent(second.Path()), sent);
    EXPECT_EQ(StoredLevel(second.Path()), 2);
}

// The recording keeps pointer positions as fractions of the screen it was made on.
TEST(Replay, ARecordingKeepsPointerPositionsAsFractionsOfItsScreen) {
    lt::test::TempDir data, files;
    const std::string record = (files / "run.json").string();
    // The size differs from the default of 828 x 1792, so the screen stored in the file must be
    // the one asked for.
    const test::PlayOutcome recorded = Play({"--headless", "--autoplay", "--levels", "1", "--fresh", "--size", "414x896",
                                             "--data-dir", data.Path().string(), "--record", record});
    ASSERT_EQ(recorded.status, 0) << recorded.errors;
    const nlohmann::json file = nlohmann::json::parse(std::ifstream(record));
    EXPECT_EQ(file["screen"], nlohmann::json::array({414, 896}));
    // With no events the loop below would check nothing and pass.
    ASSERT_FALSE(file["events"].empty());
    // Entries 3 and 4 of an event hold the pointer position. The middle of this screen is 0.5 and
    // 0.5 as fractions, where pixels would read 207 and 448 and fail the test.
    for (const nlohmann::json& event : file["events"])
        EXPECT_TRUE(event[3] >= 0.0 && event[3] <= 1.0 && event[4] >= 0.0 && event[4] <= 1.0) << event.dump();
}

TEST(Play, SizeSetsTheScreenOfHeadlessRunsAndScreenshots) {
    lt::test::TempDir data, shots;
    // A size other than the default, so a run that ignored the option would give pictures of the
    // wrong width and height.
    const test::PlayOutcome outcome = Play({"--headless", "--seconds", "0.5", "--size", "720x1280", "--data-dir",
                                            data.Path().string(), "--screenshots", shots.Path().string()});
    if (outcome.status != 0 && outcome.errors.find("render:") != std::string::npos)
        GTEST_SKIP() << "no offscreen rendering here: " << outcome.errors;
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    for (const auto& entry : std::filesystem::directory_iterator(shots.Path())) {
        std::string error;
        const gpu::Image image = gpu::LoadPng(entry.path(), error);
        EXPECT_EQ(image.width, 720) << entry.path() << error;
        EXPECT_EQ(image.height, 1280) << entry.path();
    }
}

// The program's version is the build the analytics report.
TEST(Play, VersionIsTheBuildTheAnalyticsReport) {
    lt::test::TempDir data;
    // The run has to last until the analytics have started, since their initialize event is what
    // carries the build.
    ASSERT_EQ(Play({"--headless", "--seconds", "1.5", "--data-dir", data.Path().string()}).status, 0);
    std::string build;
    for (const RecordedEvent& event : ReadRecordedEvents(EventJournalFile(data.Path())))
        if (event.line.find("initialize") != std::string::npos && event.line.find("build") != std::string::npos)
            build = event.line;
    ASSERT_FALSE(build.empty()) << "the progression analytics started";

    const char* argv[] = {"lifetrail", "--version"};
    testing::internal::CaptureStdout();
    RunCommandLine(2, argv);
    std::string version = testing::internal::GetCapturedStdout();
    ASSERT_EQ(version.rfind("lifetrail ", 0), 0u) << version;
    // Cuts out the word after "lifetrail ", which is 10 characters long. For "lifetrail 1.2.3\n"
    // the newline is at position 15, so 15 - 10 = 5 characters are kept: "1.2.3".
    version = version.substr(10, version.find_first_of(" \n", 10) - 10);
    // The quotes make the whole value match; without them a version 1.2 would also be found inside
    // 1.2.3.
    EXPECT_NE(build.find("\"" + version + "\""), std::string::npos) << build << " / " << version;
}

TEST(PlayOptions, SizeMustBeWidthByHeight) {
    // Covers a missing part on either side, a part too many, spaces and a sign. "10x10" has the
    // right form and is refused for its values.
    for (const char* bad : {"828", "828x", "x1792", "828x1792x1", "10x10", "828 x 1792", "-828x1792"}) {
        const test::PlayOutcome outcome = Play({"--headless", "--seconds", "0.1", "--size", bad});
        EXPECT_NE(outcome.status, 0) << bad;
    }
    // A good size is checked on the parser directly, which needs no run and shows that width comes
    // first.
    EXPECT_EQ(ParseScreenSize("1080x2340"), Vector2Int(1080, 2340));
}

}  // namespace
}  // namespace lt::app
