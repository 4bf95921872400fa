// The collector upload: batches of the analytics events, acknowledged offsets kept across launches,
// a back-off that keeps every event in the journal while the collector fails, and tries that time
// out in simulated time when answers are delivered so.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/net/web_delivery.h"
#include "platform/sdk/services.h"
#include "sdk_test_helpers.h"
#include "support/fault_server.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lt {
namespace {

using Json = nlohmann::json;

/// A collector that takes every batch.
test::FaultAnswer Accept(const test::FaultRequest&) { return {test::FaultKind::Whole, 200, "ok"}; }

// The data folder belongs to the fixture, so services launched one after another in a test find
// the same journal and acknowledged offset. Tests keep the services in locals, which are destroyed
// before the engine and the folder.
class EventUploadTest : public ::testing::Test {
protected:
    // Starts services on the shared folder with short waits, so that retries come within a few
    // seconds, and with batches of at most three events, so that four or more events need a second
    // request.
    std::unique_ptr<Services> Launch(const std::string& collector,
                                     std::chrono::milliseconds timeout = EventUploadSettings{}.timeout) {
        ServicesSettings settings;
        settings.upload.timeout = timeout;
        settings.dataFolder = data.Path();
        settings.startEpochSeconds = 1'700'000'000;
        settings.upload.collectorAddress = collector;
        settings.upload.checkIntervalSeconds = 0.5;
        settings.upload.retryFirstSeconds = 1;
        settings.upload.retryMaxSeconds = 4;
        settings.upload.maxBatchEvents = 3;
        return std::make_unique<Services>(settings);
    }

    /// Event names of every batch the server received, in order.
    static std::vector<std::string> Names(const std::vector<test::FaultRequest>& requests) {
        std::vector<std::string> names;
        for (const auto& request : requests) {
            // A body that is not JSON, or an event without a name, throws here and fails the test.
            const Json batch = Json::parse(request.body);
            for (const Json& event : batch.at("events")) names.push_back(event.at("name").get<std::string>());
        }
        return names;
    }

    void LogEvents(Services& services, int count, const std::string& prefix = "e") {
        for (int i = 0; i < count; ++i) services.analytics.LogEvent(prefix + std::to_string(i));
    }

    // Steps the engine until the acknowledged offset equals the journal's size. That size is read
    // once, before stepping, so log the events first: one recorded during the wait would not be
    // counted in the target.
    bool UploadedAll(Services& services) {
        const auto journalBytes = std::filesystem::file_size(EventJournalFile(data.Path()));
        return test::StepUntil(engine, [&] { services.Poll(); },
                               [&] { return services.upload().AcknowledgedBytes() == journalBytes; });
    }

    Engine engine;
    test::TempDir data;
};

// The four events and the progression's "initialize" make five, sent as 3 + 2. The attribution
// records are in the same journal but not in a batch, yet the acknowledged offset must reach the
// end of the file, so it has to move past lines that are not sent.
TEST_F(EventUploadTest, SendsAnalyticsEventsInBatchesAndKeepsOtherServicesLocal) {
    test::FaultServer collector(Accept);
    auto services = Launch(collector.Url("/collect"));
    LogEvents(*services, 4);
    services->attribution.Start({"abcdef123456", AttributionEnvironment::Production, {77, {1, 2, 3, 4}}, true});
    services->attribution.TrackEvent("x1y2z3");
    services->progression.Initialize();
    ASSERT_TRUE(UploadedAll(*services));

    const auto requests = collector.Received();
    ASSERT_EQ(requests.size(), 2u);  // three, then the rest
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/collect");
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    EXPECT_EQ(Names(requests), (std::vector<std::string>{"e0", "e1", "e2", "e3", "initialize"}));
    for (const auto& request : requests) EXPECT_EQ(request.body.find("attribution"), std::string::npos) << request.body;
}

TEST_F(EventUploadTest, AcknowledgedEventsAreNotSentAgainOnTheNextLaunch) {
    test::FaultServer collector(Accept);
    {
        // The block ends the first services before the next launch opens the same folder.
        auto services = Launch(collector.Url("/collect"));
        LogEvents(*services, 2, "first");
        ASSERT_TRUE(UploadedAll(*services));
    }
    auto services = Launch(collector.Url("/collect"));
    LogEvents(*services, 1, "second");
    ASSERT_TRUE(UploadedAll(*services));
    // Had the offset been lost, "first0" and "first1" would appear twice.
    EXPECT_EQ(Names(collector.Received()), (std::vector<std::string>{"first0", "first1", "second0"}));
}

TEST_F(EventUploadTest, FailingCollectorBacksOffDoublingToItsCapAndLosesNothing) {
    // Counts down with each request: the values 5 to 1 answer 503, and from 0 on the batch is
    // accepted, so the sixth request is the first to succeed.
    std::atomic<int> failuresLeft{5};
    test::FaultServer collector([&](const test::FaultRequest& request) {
        return failuresLeft-- > 0 ? test::FaultAnswer{test::FaultKind::Whole, 503, "busy"} : Accept(request);
    });
    test::LogCapture log;
    auto services = Launch(collector.Url("/collect"));
    LogEvents(*services, 2);

    std::vector<double> backOffs;
    for (int failures = 1; failures <= 5; ++failures) {
        // Stops as soon as the count reaches this failure, so the wait read below is still nearly
        // whole; reading it later would show only what is left of it.
        ASSERT_TRUE(test::StepUntil(engine, [&] { services->Poll(); },
                                    [&] { return services->upload().Failures() == failures; }));
        backOffs.push_back(services->upload().NextAttemptTime() - services->clock().Now());
        EXPECT_EQ(services->upload().AcknowledgedBytes(), 0u);
    }
    ASSERT_EQ(backOffs.size(), 5u);
    // The wait doubles from 1 to 2 to 4; the next would be 8 and is held at the maximum of 4.
    const double expected[] = {1, 2, 4, 4, 4};
    for (size_t i = 0; i < backOffs.size(); ++i) EXPECT_NEAR(backOffs[i], expected[i], 0.05) << i;
    EXPECT_TRUE(log.Contains("sdk: upload: the collector answered 503; the events stay in the journal, next try in 1 s"));

    ASSERT_TRUE(UploadedAll(*services));
    // One success clears the count.
    EXPECT_EQ(services->upload().Failures(), 0);
    const auto requests = collector.Received();
    // Five refused tries and the accepted one.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests.back().body, requests.front().body);  // the same batch, resent whole
    EXPECT_EQ(Names({requests.back()}), (std::vector<std::string>{"e0", "e1"}));
}

// As a headless or recorded run plays: answers in simulated time. A collector that never answers
// times each try out after the timeout on the engine's clock, and no frame waits for it meanwhile.
TEST_F(EventUploadTest, ACollectorThatNeverAnswersTimesOutInSimulatedTime) {
    // No handler is given; the one scripted answer leaves requests to this path hanging.
    test::FaultServer collector;
    collector.Script("/collect", test::FaultAnswer{test::FaultKind::Hang});
    // Puts web answers on the engine's clock while in scope. It is declared before the services,
    // so it is in force for their whole life.
    ScopedWebDeliveryTiming timing({[] { return Time::realtimeSinceStartup(); }, 0.1});
    auto services = Launch(collector.Url("/collect"), std::chrono::seconds(3));
    LogEvents(*services, 2);

    std::vector<double> failedAt;  // engine seconds
    for (int frame = 0; frame < 600; ++frame) {  // 10 s at 60 frames a second
        // Fixed steps make the run the same on a slow machine: 600 frames are 10 simulated
        // seconds, however long they really take.
        engine.Step(1.0f / 60);
        services->Poll();
        // Adds one entry in the frame where a new failure shows, so the list holds the time of
        // each time-out.
        if (services->upload().Failures() > static_cast<int>(failedAt.size()))
            failedAt.push_back(Time::realtimeSinceStartup());
    }
    // Tries start at once, 1 s after the first time-out and 2 s after the second (at 9 s).
    ASSERT_EQ(failedAt.size(), 2u);
    // The first try starts at 0 and times out at 3. The second starts 1 s later, at 4, and times
    // out at 7. The third starts at 9 and would time out at 12, after the loop has ended, hence
    // two failures.
    EXPECT_NEAR(failedAt[0], 3.0, 0.05);
    EXPECT_NEAR(failedAt[1], 7.0, 0.1);
    EXPECT_EQ(services->upload().AcknowledgedBytes(), 0u);
    // The third try has begun, but the server may not have counted it yet, so its arrival is
    // waited for.
    EXPECT_TRUE(test::StepUntil(engine, [&] { services->Poll(); }, [&] { return collector.Requests("/collect") == 3; }));
}

TEST_F(EventUploadTest, EventsRecordedWhileTheCollectorIsDownArriveOnALaterLaunch) {
    test::RefusedPort closed;
    const std::string address = closed.Url("/collect");
    {
        auto services = Launch(address);
        LogEvents(*services, 2, "offline");
        // Two failures mean that a retry was made too, and still nothing counts as acknowledged.
        ASSERT_TRUE(test::StepUntil(engine, [&] { services->Poll(); }, [&] { return services->upload().Failures() == 2; }));
        EXPECT_EQ(services->upload().AcknowledgedBytes(), 0u);
    }
    test::FaultServer collector(Accept);
    // The new collector has another address; the events reach it through the journal in the shared
    // folder.
    auto services = Launch(collector.Url("/collect"));
    ASSERT_TRUE(UploadedAll(*services));
    EXPECT_EQ(Names(collector.Received()), (std::vector<std::string>{"offline0", "offline1"}));
}

TEST_F(EventUploadTest, ALineCutShortByAKillIsNotSent) {
    test::FaultServer collector(Accept);
    auto services = Launch(collector.Url("/collect"));
    LogEvents(*services, 1, "whole");
    // Written past the running services, with no newline at the end, as a process killed in
    // mid-write would leave it.
    std::ofstream(EventJournalFile(data.Path()), std::ios::app) << R"({"time":1,"service":"analytics","na)";
    LogEvents(*services, 1, "after");  // starts on a line of its own
    // Also shows that the torn line does not hold up the upload: the offset must pass it to reach
    // the end of the journal.
    ASSERT_TRUE(UploadedAll(*services));
    EXPECT_EQ(Names(collector.Received()), (std::vector<std::string>{"whole0", "after0"}));
}

}  // namespace
}  // namespace lt
