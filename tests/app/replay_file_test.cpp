// `lifetrail play --replay FILE` takes a recording only when every field holds what a recording
// writes; anything else stops the run with one line naming the file and the field.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "play_runner.h"
#include "support/temp_dir.h"

namespace lt::app {
namespace {

// A recording of no frames: every field present, the optional ones included.
constexpr const char* kRecording =
    R"({"seed": 7, "timeStep": 0.02, "level": 2, "fresh": false, "startEpochSeconds": 1700000000,
        "networkLatency": 0.1, "frames": 0, "events": [[0.5, "down", 0, 414.0, 300.0], [0.55, "up", 0, 414.0, 300.0]])";

// One row of the table. Rows are brace-initialized in member order: name, text, says. The two
// pointers refer to string literals; the text is a std::string because With() builds it at run
// time.
struct ReplayCase {
    const char* name;
    std::string text;  // the file: the recording with these fields put over its own, or a whole text
    const char* says;  // after "replay: FILE: "; empty: it plays
};

// kRecording lacks its closing brace, so this can append fields before adding it. A field given
// here follows the recording's own of the same name: With("\"seed\": -1") holds seed 7 and then
// seed -1. The cases count on the reader keeping the later of the two.
std::string With(const std::string& fields) { return std::string(kRecording) + (fields.empty() ? "" : ", " + fields) + "}"; }

// Each rejected row breaks one field and leaves the rest valid, so the message can only be about
// that field. Several values sit just past a limit: 4294967296 is one more than the largest 32-bit
// seed, and 1e-50 is above 0 as a double but rounds to 0 as a float, outside (0, 1]. Events count
// from 0, so a bad second event is "event 1".
const ReplayCase kReplayCases[] = {
    {"AsWritten", With(""), ""},
    {"WithItsScreen", With(R"("screen": [414, 896])"), ""},
    {"OptionalFieldsLeftOut", R"({"seed": 1, "timeStep": 0.5, "startEpochSeconds": 0, "frames": 0, "events": []})", ""},
    {"NotAnObject", "[1, 2]", "not a recorded run (a JSON object)"},
    {"NotJson", "{\"seed\": ", "not a recorded run (a JSON object)"},
    {"MissingSeed", R"({"timeStep": 0.5, "startEpochSeconds": 0, "frames": 0, "events": []})", "\"seed\" is missing"},
    {"UnknownField", With(R"("frame": 10)"), "unknown field \"frame\""},
    {"FreshAsText", With(R"("fresh": "yes")"), "\"fresh\" must be true or false"},
    {"FramesNegative", With(R"("frames": -1)"), "\"frames\" must be a whole number, 0 or more"},
    {"FramesHuge", With(R"("frames": 1e300)"), "\"frames\" must be a whole number, 0 or more"},
    {"FramesFraction", With(R"("frames": 2.5)"), "\"frames\" must be a whole number, 0 or more"},
    {"SeedNegative", With(R"("seed": -1)"), "\"seed\" must be a whole number in 0..4294967295"},
    {"SeedHuge", With(R"("seed": 1e20)"), "\"seed\" must be a whole number in 0..4294967295"},
    {"SeedPastUint32", With(R"("seed": 4294967296)"), "\"seed\" must be a whole number in 0..4294967295"},
    {"LevelHuge", With(R"("level": 99999999999)"), "\"level\" must be a whole number in 1..1000000"},
    {"LevelZero", With(R"("level": 0)"), "\"level\" must be a whole number in 1..1000000"},
    {"LevelAsText", With(R"("level": "3")"), "\"level\" must be a whole number in 1..1000000"},
    {"TimeStepZero", With(R"("timeStep": 0)"), "\"timeStep\" must lie in (0, 1] seconds"},
    {"TimeStepBelowAFloat", With(R"("timeStep": 1e-50)"), "\"timeStep\" must lie in (0, 1] seconds"},
    {"TimeStepLong", With(R"("timeStep": 2)"), "\"timeStep\" must lie in (0, 1] seconds"},
    {"StartBeforeTheEpoch", With(R"("startEpochSeconds": -5)"), "\"startEpochSeconds\" must be 0 or more"},
    {"LatencyNegative", With(R"("networkLatency": -1)"), "\"networkLatency\" must be 0 or more seconds"},
    {"EventsNotAList", With(R"("events": {})"), "\"events\" must be a list"},
    {"ScreenOneSide", With(R"("screen": [414])"), "\"screen\" must be [width, height] in pixels"},
    {"ScreenZero", With(R"("screen": [0, 896])"), "\"screen\" must be [width, height] in pixels"},
    {"ScreenAsText", With(R"("screen": "414x896")"), "\"screen\" must be [width, height] in pixels"},
    {"EventShort", With(R"("events": [[0.5, "down", 0]])"), "event 0: not [time, \"down\"|\"move\"|\"up\", pointer, x, y]"},
    {"EventTimeNegative", With(R"("events": [[-1, "down", 0, 1, 2]])"), "event 0: time must be 0 or more seconds"},
    {"EventPhaseUnknown", With(R"("events": [[0, "down", 0, 1, 2], [0.5, "tap", 0, 1, 2]])"),
     "event 1: phase must be \"down\", \"move\" or \"up\""},
    {"EventPointerNegative", With(R"("events": [[0.5, "down", -1, 1, 2]])"), "event 0: pointer must be a whole number in 0..2147483647"},
    {"EventPointerHuge", With(R"("events": [[0.5, "down", 99999999999, 1, 2]])"),
     "event 0: pointer must be a whole number in 0..2147483647"},
    {"EventPositionPastAFloat", With(R"("events": [[0.5, "down", 0, 1e300, 2]])"), "event 0: x and y must be numbers a float can hold"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReplayCase. Without it a failure would print the row as raw bytes.
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class ReplayFile : public testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayFile, PlaysOnlyWhatARecordingHoldsAndSaysWhichFieldIsWrong) {
    const ReplayCase& c = GetParam();
    lt::test::TempDir dir;
    const std::string file = (dir / "run.json").string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before Play
    // reads it.
    std::ofstream(file) << c.text;
    // The data directory lies inside this case's own temporary directory, so nothing one case
    // saves reaches the next.
    const test::PlayOutcome outcome = test::Play({"--headless", "--replay", file, "--data-dir", (dir / "data").string()}, APP_FIXTURES);
    if (!*c.says) {
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        // Every row that plays asks for 0 frames, so one summary fits them all. A row with another
        // frame count would need its own expected line.
        EXPECT_EQ(outcome.log.back(), "lifetrail: play: 0 frames, 0 s of game time, 0 levels completed");
        return;
    }
    EXPECT_NE(outcome.status, 0);
    // The whole error output is compared, newline included, so a second line or a different field
    // fails the case.
    EXPECT_EQ(outcome.errors, "lifetrail: play: replay: " + file + ": " + c.says + "\n");
}

// The row's name ends the test's name, as in Cases/ReplayFile.[...]/SeedHuge, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReplayFile, testing::ValuesIn(kReplayCases),
                         [](const testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lt::app
