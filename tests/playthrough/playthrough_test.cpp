// The bundled levels, played headless by their autoplay scripts as a person would: every level
// from the logo to the map, three in a row through the map with its special offer watched and
// skipped, the whole order with every offer watched (at several frame rates) and with every offer
// skipped, and fifty in a row. Each level sends its events in the catalogue's order, reaches its
// afterlife, shows the total its earned boxes add up to, and nothing logs an error or a module's
// complaint.

#include <gtest/gtest.h>

#include <algorithm>

#include "bundled_game.h"
#include "level_events.h"
#include "platform/storage/settings_store.h"
#include "playthrough_run.h"
#include "support/temp_dir.h"

namespace lt::app::test {
namespace {

int StoredLevel(const lt::test::TempDir& data) {
    return SettingsStore::Open(data / "settings.db")->GetInt("CurrentLevel", 1);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

/// Checks a run that played `currentLevels` one after the other, each to the map. `levelEnds`:
/// where each level's events end in the journal.
void ExpectLevelsPlayed(const PlaythroughRun& run, const lt::test::TempDir& data, const std::vector<int>& currentLevels,
                        std::vector<size_t>* levelEnds = nullptr) {
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.logErrors.empty()) << "error lines in the log:" << Lines(run.logErrors);
    EXPECT_TRUE(run.complaints.empty()) << "module complaints in the log:" << Lines(run.complaints);
    const BundledGame game = BundledGame::Read();
    ASSERT_EQ(run.levels.size(), currentLevels.size());
    const std::vector<SentEvent> sent = SentEvents(data.Path().string());
    size_t next = 0;
    for (size_t i = 0; i < currentLevels.size(); ++i) {
        const LevelSeen& level = run.levels[i];
        EXPECT_EQ(level.scene, game.SceneOf(currentLevels[i]).value_or("?"));
        EXPECT_TRUE(level.reportBegan) << level.scene << ": the afterlife never showed the life report";
        EXPECT_TRUE(level.afterlifeCompleted) << level.scene << ": the afterlife did not finish";
        EXPECT_EQ(level.shownTotal, level.earnedTotal) << level.scene << ": the end screen's total";
        EXPECT_EQ(CheckLevelEvents(sent, next, level, currentLevels[i]), "");
        if (levelEnds) levelEnds->push_back(next);
    }
    EXPECT_EQ(StoredLevel(data), currentLevels.back() + 1);
}

/// Whether a rewarded ad showed on the map after the level whose events end at `levelEnd`, before
/// the next level began (a revive's ad is shown in a level).
bool RewardedAdOnTheMap(const std::vector<SentEvent>& sent, size_t levelEnd) {
    auto levelStart = [](const SentEvent& e) { return e.name == "progression" && e.params.value("status", "") == "Start"; };
    const auto mapBegins = sent.begin() + static_cast<std::ptrdiff_t>(levelEnd);
    const auto mapEnds = std::find_if(mapBegins, sent.end(), levelStart);
    return std::any_of(mapBegins, mapEnds, [](const SentEvent& e) {
        return e.service == "ads" && e.name == "show" && e.params.value("format", "") == "rewarded";
    });
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, PlaysToTheMap) {
    const int id = GetParam();
    const BundledGame game = BundledGame::Read();
    const std::optional<int> current = game.CurrentLevelOf(id);
    if (!current) GTEST_SKIP() << "level " << id << " is not in the bundled level order";
    if (const std::string missing = game.Missing({*current}); !missing.empty()) GTEST_SKIP() << missing;

    lt::test::TempDir data;
    const PlaythroughRun run = PlayBundled(
        {"--fresh", "--level", std::to_string(*current), "--levels", "1", "--data-dir", data.Path().string()});
    ExpectLevelsPlayed(run, data, {*current});
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EveryLevel, testing::Range(1, 15),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

class ThreeLevels : public testing::TestWithParam<std::string> {};

// Two levels before the special level's place in the order, so the map offers it after the
// second; watched, it is played third; skipped, the level after it is.
TEST_P(ThreeLevels, PlayInARowThroughTheMapsOffer) {
    const bool watch = GetParam() == "watch";
    constexpr int kSpecialLevel = 11;
    const BundledGame game = BundledGame::Read();
    const std::optional<int> special = game.CurrentLevelOf(kSpecialLevel);
    if (!special || *special < 3) GTEST_SKIP() << "the bundled order does not play level 11 third or later";
    const std::vector<int> played = {*special - 2, *special - 1, watch ? *special : *special + 1};
    if (const std::string missing = game.Missing(played); !missing.empty()) GTEST_SKIP() << missing;

    lt::test::TempDir data;
    const PlaythroughRun run = PlayBundled({"--fresh", "--level", std::to_string(played[0]), "--levels", "3", "--offer",
                                            GetParam(), "--data-dir", data.Path().string()});
    std::vector<size_t> levelEnds;
    ExpectLevelsPlayed(run, data, played, &levelEnds);
    ASSERT_EQ(levelEnds.size(), 3u);

    // On the map between the second and the third level: a rewarded ad only when watched.
    EXPECT_EQ(RewardedAdOnTheMap(SentEvents(data.Path().string()), levelEnds[1]), watch);
}

INSTANTIATE_TEST_SUITE_P(Playthrough, ThreeLevels, testing::Values("watch", "skip"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The bundled tuning: a new player's first two levels play through without an interstitial.
TEST(Pace, TheFirstTwoLevelsShowNoInterstitial) {
    const BundledGame game = BundledGame::Read();
    if (const std::string missing = game.Missing({1, 2}); !missing.empty()) GTEST_SKIP() << missing;
    lt::test::TempDir data;
    const PlaythroughRun run = PlayBundled({"--fresh", "--level", "1", "--levels", "2", "--data-dir", data.Path().string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<SentEvent> sent = SentEvents(data.Path().string());
    EXPECT_FALSE(sent.empty());
    for (const SentEvent& e : sent)
        EXPECT_FALSE(e.service == "ads" && e.name == "show" && e.params.value("format", "") == "interstitial") << e.line;
}

/// `count` levels in a row from current level `first`, the map's offer watched so that none is
/// left out.
void ExpectLevelsInARow(int first, int count, const std::vector<std::string>& options) {
    std::vector<int> played(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) played[static_cast<size_t>(i)] = first + i;
    const BundledGame game = BundledGame::Read();
    if (const std::string missing = game.Missing(played); !missing.empty()) GTEST_SKIP() << missing;
    lt::test::TempDir data;
    std::vector<std::string> args = {"--fresh", "--level", std::to_string(first), "--levels", std::to_string(count),
                                     "--offer", "watch", "--data-dir", data.Path().string()};
    args.insert(args.end(), options.begin(), options.end());
    ExpectLevelsPlayed(PlayBundled(args), data, played);
}

// A frame's length changes where the player stops and when the physics steps fall: every level
// finishes at a low, the usual and a high frame rate.
class EveryFrameRate : public testing::TestWithParam<int> {};

TEST_P(EveryFrameRate, PlaysEveryLevelInOneProcess) {
    ExpectLevelsInARow(1, static_cast<int>(BundledGame::Read().levelOrder.size()), {"--fps", std::to_string(GetParam())});
}

INSTANTIATE_TEST_SUITE_P(Playthrough, EveryFrameRate, testing::Values(30, 60, 240),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

// The whole order as a player who never watches an ad plays it: each special level's offer is
// skipped on the map, and the ordinary levels follow one another without it.
TEST(WholeGame, EveryOfferSkipped) {
    const BundledGame game = BundledGame::Read();
    std::vector<int> played;
    for (int n = 1; n <= static_cast<int>(game.levelOrder.size()); ++n)
        if (!game.IsSpecial(game.levelOrder[static_cast<size_t>(n - 1)])) played.push_back(n);
    ASSERT_LT(played.size(), game.levelOrder.size()) << "the order has special levels to skip";
    if (const std::string missing = game.Missing(played); !missing.empty()) GTEST_SKIP() << missing;
    lt::test::TempDir data;
    const PlaythroughRun run = PlayBundled({"--fresh", "--level", "1", "--levels", std::to_string(played.size()), "--offer",
                                            "skip", "--data-dir", data.Path().string()});
    std::vector<size_t> levelEnds;
    ExpectLevelsPlayed(run, data, played, &levelEnds);
    const std::vector<SentEvent> sent = SentEvents(data.Path().string());
    for (size_t i = 0; i < levelEnds.size(); ++i)
        EXPECT_FALSE(RewardedAdOnTheMap(sent, levelEnds[i])) << "an ad on the map after current level " << played[i];
}

// However long the process has played: the phase between frames and physics steps drifts level
// by level (from the third level on, a stage's player once came to stand on the floor of the stage
// it followed, and was left off the mesh when that floor went), and fifty times the stages'
// surfaces and gates come and go.
TEST(LongPlay, FiftyLevelsInARow) { ExpectLevelsInARow(3, 50, {}); }

TEST(PlaythroughConsent, ADeclinedLevelPlaysAndLogsAsEverButSendsNoAnalyticsAndAsksForPlainAds) {
    lt::test::TempDir data;
    const PlaythroughRun run = PlayBundled(
        {"--fresh", "--level", "1", "--levels", "1", "--consent", "decline", "--data-dir", data.Path().string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.logErrors.empty()) << "error lines in the log:" << Lines(run.logErrors);
    ASSERT_EQ(run.levels.size(), 1u);
    EXPECT_TRUE(run.levels[0].afterlifeCompleted);
    EXPECT_TRUE(std::any_of(run.log.begin(), run.log.end(),
                            [](const std::string& line) { return line.rfind("Event Debug Segment Started: ", 0) == 0; }));
    int shows = 0;
    for (const SentEvent& event : SentEvents(data.Path().string())) {
        EXPECT_TRUE(event.service != "analytics" && event.service != "progression" && event.service != "attribution")
            << event.line;
        if (event.service == "ads" && (event.name == "show" || event.name == "revenue_paid")) {
            ++shows;
            EXPECT_EQ(event.params.value("nonPersonalised", false), true) << event.line;
        }
    }
    EXPECT_GT(shows, 0);  // the banner's, at least
    EXPECT_EQ(StoredLevel(data), 2);
}

}  // namespace
}  // namespace lt::app::test
