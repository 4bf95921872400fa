// A recorded run of a bundled level, played back, is the same run: the same log and the same
// events sent, to the services' timestamps, though the network answers arrive on the real clock.

#include <gtest/gtest.h>

#include <fstream>

#include "bundled_game.h"
#include "playthrough_run.h"
#include "support/temp_dir.h"

namespace lt::app::test {
namespace {

/// The game's lines: the program's first line names the mode and the folders.
std::vector<std::string> GameLog(std::vector<std::string> log) {
    std::erase_if(log, [](const std::string& line) { return line.rfind("lifetrail: play: content ", 0) == 0; });
    return log;
}

std::vector<std::string> Lines(const std::vector<SentEvent>& events) {
    std::vector<std::string> lines;
    for (const SentEvent& e : events) lines.push_back(e.line);
    return lines;
}

/// Records level 1 under autoplay with `recordSize` extra options, plays it back with
/// `replaySize`, and expects the same run.
void ExpectTheSameRunPlayedBack(const std::vector<std::string>& recordSize, const std::vector<std::string>& replaySize) {
    const BundledGame game = BundledGame::Read();
    if (const std::string missing = game.Missing({1}); !missing.empty()) GTEST_SKIP() << missing;
    lt::test::TempDir first, second, files;
    const std::string record = (files / "run.json").string();
    std::vector<std::string> recordArgs = {"--fresh", "--level", "1", "--levels", "1", "--seed", "7",
                                           "--data-dir", first.Path().string(), "--record", record};
    recordArgs.insert(recordArgs.end(), recordSize.begin(), recordSize.end());
    const PlaythroughRun recorded = PlayBundled(recordArgs);
    ASSERT_EQ(recorded.status, 0) << recorded.errors;

    // No autoplay: the recorded taps and drags are the only input.
    std::vector<std::string> replayArgs = {"--headless", "--replay", record, "--data-dir", second.Path().string()};
    replayArgs.insert(replayArgs.end(), replaySize.begin(), replaySize.end());
    const PlaythroughRun replayed = Play(replayArgs);
    ASSERT_EQ(replayed.status, 0) << replayed.errors;

    EXPECT_EQ(GameLog(replayed.log), GameLog(recorded.log));
    const std::vector<std::string> sent = Lines(SentEvents(first.Path().string()));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Lines(SentEvents(second.Path().string())), sent);
}

TEST(PlaythroughReplay, ARecordedLevelPlaysBackTheSame) { ExpectTheSameRunPlayedBack({}, {}); }

// Pointer positions are kept as fractions of the screen: a run recorded on a window-sized screen
// plays back the same headless on the phone screen twice its size.
TEST(PlaythroughReplay, ALevelRecordedOnAWindowSizedScreenPlaysBackTheSameOnAPhoneSizedOne) {
    ExpectTheSameRunPlayedBack({"--size", "414x896"}, {"--size", "828x1792"});
}

TEST(PlaythroughReplay, ARecordingWithANegativeNetworkLatencyIsRefused) {
    lt::test::TempDir files;
    std::ofstream(files / "run.json")
        << R"({"seed": 1, "timeStep": 0.02, "startEpochSeconds": 0, "frames": 1, "networkLatency": -1, "events": []})";
    const PlaythroughRun run = Play({"--headless", "--replay", (files / "run.json").string()});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("\"networkLatency\" must be 0 or more seconds"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace lt::app::test
