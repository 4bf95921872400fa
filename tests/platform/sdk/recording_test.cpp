// Analytics, progression, attribution and social: what is recorded in the journal, and what the
// services refuse.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sdk/progression_rules.h"
#include "platform/sdk/services.h"
#include "support/log_capture.h"
#include "support/read_file.h"
#include "support/scene_driver.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

// As the folder outlives the services, a test can launch again and read one journal written by
// several launches.
class RecordingTest : public ::testing::Test {
protected:
    // The tracking answer is fixed to Denied, so the test that requests it knows what its callback
    // will get.
    std::unique_ptr<Services> Launch() {
        ServicesSettings settings;
        settings.dataFolder = data.Path();
        settings.startEpochSeconds = 1'700'000'000;
        settings.trackingOutcome = TrackingAuthorization::Denied;
        return std::make_unique<Services>(settings);
    }
    // Reads the file afresh on each call, often while the services are still running, so an event
    // must be in the file as soon as it is logged.
    std::vector<RecordedEvent> Recorded() { return ReadRecordedEvents(EventJournalFile(data.Path())); }

    Engine engine;
    test::TempDir data;
};

TEST_F(RecordingTest, EveryServiceRecordsInOrderAndAcrossLaunches) {
    {
        // The block ends the first launch, so the last event is appended by new services to a
        // journal that already exists.
        auto services = Launch();
        services->analytics.LogEvent("level_start", {{"orderNr", std::int64_t{3}}, {"levelID", std::string("School")}});
        services->progression.ConfigureBuild("1.6");
        services->progression.Initialize();
        services->progression.AddProgressionEvent(ProgressionStatus::Start, "Level_003");
        services->progression.AddDesignEvent("Order3_School_Started", 2.5);
        services->attribution.Start({"abcdef123456", AttributionEnvironment::Production, {77, {1, 2, 3, 4}}, true});
        services->attribution.TrackEvent("x1y2z3");
        services->attribution.TrackAdRevenue({std::string(kAdRevenueSourceMediation), 0.02, "USD", "TestAds", "u", "revive"});
    }
    auto services = Launch();  // the next launch appends
    services->analytics.LogEvent("level_completed");

    const auto events = Recorded();
    std::vector<std::string> names;
    // Joins service and name, so one comparison checks the order of the events and which service
    // recorded each.
    for (const auto& e : events) names.push_back(e.service + "/" + e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"analytics/level_start", "progression/initialize", "progression/progression",
                                               "progression/design", "attribution/start", "attribution/event",
                                               "attribution/ad_revenue", "analytics/level_completed"}));
    ASSERT_EQ(events[0].parameters.size(), 2u);
    EXPECT_EQ(events[0].parameters[0].name, "orderNr");
    // std::get throws when the variant holds another type, so this also checks that 3 comes back
    // as an integer and not as 3.0.
    EXPECT_EQ(std::get<std::int64_t>(events[0].parameters[0].value), 3);
    // Events 3 and 6 are the design event and the ad revenue; their second parameter is the number
    // passed in.
    EXPECT_EQ(std::get<double>(events[3].parameters[1].value), 2.5);
    EXPECT_EQ(std::get<double>(events[6].parameters[1].value), 0.02);
    // No frame has been stepped, so the event has the start time itself.
    EXPECT_EQ(events[0].time, 1'700'000'000);
    for (const auto& e : events) {
        // 77 is the id in the secret given to Start. The two searches cover it as a JSON string
        // and as a bare number after a colon.
        EXPECT_EQ(e.line.find("\"77\""), std::string::npos) << "the app secret is never recorded: " << e.line;
        EXPECT_EQ(e.line.find(":77"), std::string::npos) << e.line;
    }
}

// The journal's lines as stored, blank ones included (the reader skips those).
std::vector<std::string> StoredLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(test::ReadFile(file));
    // Reading by line drops the newlines but keeps blank lines as empty strings; the newline that
    // ends the file adds no extra entry.
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST_F(RecordingTest, OneLinePerEventAcrossLaunches) {
    // The temporary services die at the end of each statement, so each event has a launch of its
    // own, four in all.
    for (const char* name : {"first", "second", "third"}) Launch()->analytics.LogEvent(name);
    Launch()->analytics.LogEvent("fourth");
    std::vector<std::string> recorded;
    for (const RecordedEvent& event : Recorded()) recorded.push_back(event.line);
    EXPECT_EQ(recorded.size(), 4u);
    // The reader skips blank lines, so a stray newline written at a launch would show up only in
    // this comparison with the stored lines.
    EXPECT_EQ(StoredLines(EventJournalFile(data.Path())), recorded);
}

TEST_F(RecordingTest, ALineCutShortByAKillIsSkippedAndTheNextRecordStandsAlone) {
    auto services = Launch();
    services->analytics.LogEvent("first");
    const std::string torn = R"({"time":1,"service":"analytics","na)";
    // Appended without a newline while the services have the journal in use, so the next event has
    // to notice the unfinished line and end it first.
    std::ofstream(EventJournalFile(data.Path()), std::ios::app) << torn;
    services->analytics.LogEvent("second");
    services->analytics.LogEvent("third");
    // Starts before the journal is read because it is the reader that logs the skipped line.
    test::LogCapture log;
    const auto events = Recorded();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].name, "second");
    EXPECT_TRUE(log.Contains("events.jsonl:2: not an event line, skipped"));
    // Only the torn line gets a newline of its own: no blank lines around it.
    EXPECT_EQ(StoredLines(EventJournalFile(data.Path())),
              (std::vector<std::string>{events[0].line, torn, events[1].line, events[2].line}));
}

// None of the three services has been initialised or started, so the calls must leave the journal
// empty; two of them also log the reason.
TEST_F(RecordingTest, EventsBeforeInitOrStartAreDropped) {
    auto services = Launch();
    test::LogCapture log;
    services->progression.AddDesignEvent("a");
    services->attribution.TrackEvent("x1y2z3");
    services->social.ActivateApp();
    EXPECT_TRUE(Recorded().empty());
    EXPECT_TRUE(log.Contains("sdk: progression: not initialised"));
    EXPECT_TRUE(log.Contains("sdk: attribution: not started"));
}

TEST_F(RecordingTest, TrackingOutcomeAndSocialCallbacksComeFromPoll) {
    auto services = Launch();
    std::vector<std::string> trace;
    // Requests only queue their answers: the trace stays empty until Poll, so a caller is not
    // called back from within its own call.
    services->progression.RequestTrackingAuthorization([&](TrackingAuthorization t) { trace.push_back(ToString(t)); });
    services->social.Init([&] { trace.push_back(services->social.IsInitialized() ? "init ok" : "init failed"); },
                          [&](bool shown) { trace.push_back(shown ? "shown" : "hidden"); });
    // Asked for before the initialisation has finished, yet delivered after its callback, as the
    // trace shows.
    services->social.NotifyGameShown(false);
    services->social.NotifyGameShown(false);  // no change: no second call
    EXPECT_TRUE(trace.empty());
    // One frame and one Poll deliver the tracking answer, the initialisation and the hidden state,
    // in that order.
    test::StepFrames(engine, 1, 0.02f, [&] { services->Poll(); });
    // Comes after the Poll that completes the initialisation; before it, the event would be
    // dropped.
    services->social.ActivateApp();
    services->social.NotifyGameShown(true);
    test::StepFrames(engine, 1, 0.02f, [&] { services->Poll(); });
    EXPECT_EQ(trace, (std::vector<std::string>{"Denied", "init ok", "hidden", "shown"}));
    // It is the last record although the game was shown afterwards, so that notice adds no event.
    EXPECT_EQ(Recorded().back().name, "activate_app");
}

// ---- The progression service's rules --------------------------------------------------------

struct PartsCase {
    std::string p1, p2, p3;
    std::string problem;  // empty: accepted
};
// A failing case names itself, not its bytes.
void PrintTo(const PartsCase& c, std::ostream* out) { *out << '"' << c.p1 << "\", \"" << c.p2 << "\", \"" << c.p3 << '"'; }

class ProgressionParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(ProgressionParts, AcceptedOrRefusedWithTheReason) {
    const PartsCase& c = GetParam();
    std::string problem = ProgressionPartsProblem(c.p1, c.p2, c.p3);
    // Needed beside the next check: searching for an empty string always succeeds, so an accepted
    // case with an unexpected problem would pass there.
    EXPECT_EQ(problem.empty(), c.problem.empty()) << problem;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
}

// The length limit is tested on both sides, 64 accepted and 65 refused. An empty first part is
// refused even when a second one follows, and the third needs the second. Spaces, brackets and
// some punctuation are allowed, but not a colon or a letter outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Sdk, ProgressionParts,
    ::testing::Values(PartsCase{"Level_012", "", "", ""}, PartsCase{"World 1", "Stage-2", "Try (3)!?", ""},
                      PartsCase{std::string(64, 'a'), "", "", ""},
                      PartsCase{std::string(65, 'a'), "", "", "part 1 is longer than 64"},
                      PartsCase{"", "", "", "part 1 is empty"}, PartsCase{"", "b", "", "part 1 is empty"},
                      PartsCase{"a", "", "c", "part 3 is given without part 2"},
                      PartsCase{"a", "b:c", "", "part 2 holds a character"},
                      PartsCase{"a", "b", "Ü", "part 3 holds a character"}));

struct DesignCase {
    std::string id;
    std::string problem;
};
// Found through the type's namespace, so it has to stay beside the struct; without it a failure
// would print raw bytes.
void PrintTo(const DesignCase& c, std::ostream* out) { *out << '"' << c.id << '"'; }

class DesignIds : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignIds, AcceptedOrRefusedWithTheReason) {
    std::string problem = DesignEventIdProblem(GetParam().id);
    EXPECT_EQ(problem.empty(), GetParam().problem.empty()) << problem;
    EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

// Colons split the id into segments, five at most, and the length limit holds for each segment
// rather than the whole: 64 letters plus ":y" is 66 characters and passes. An empty id counts as
// one empty segment, and "a:" as two with the second empty.
INSTANTIATE_TEST_SUITE_P(
    Sdk, DesignIds,
    ::testing::Values(DesignCase{"Order3_School_Started", ""}, DesignCase{"a:b:c:d:e", ""},
                      DesignCase{std::string(64, 'x') + ":y", ""}, DesignCase{"a:b:c:d:e:f", "more than 5 segments"},
                      DesignCase{std::string(65, 'x'), "segment 1 is longer than 64"}, DesignCase{"", "segment 1 is empty"},
                      DesignCase{"a::b", "segment 2 is empty"}, DesignCase{"a:", "segment 2 is empty"}));

TEST_F(RecordingTest, RefusedProgressionEventsAreLoggedAndNotRecorded) {
    auto services = Launch();
    // Without this the events would be dropped as not initialised, and the rules under test would
    // not be reached.
    services->progression.Initialize();
    test::LogCapture log;
    services->progression.AddProgressionEvent(ProgressionStatus::Fail, "a", "", "c");
    services->progression.AddDesignEvent("a:b:c:d:e:f", 1.0);
    // Counts the journal's events, so a refused event written in spite of its log line would be
    // noticed.
    EXPECT_EQ(Recorded().size(), 1u) << "only the initialisation";
    EXPECT_TRUE(log.Contains("sdk: progression: progression event dropped: part 3 is given without part 2"));
    EXPECT_TRUE(log.Contains("sdk: progression: design event dropped: more than 5 segments"));
}

}  // namespace
}  // namespace lt
