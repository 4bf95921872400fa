// Simulated delivery: a request is handed back at its start plus the latency on the given clock,
// never earlier however fast the transfer; one still running then goes on without holding a Poll
// back, and is handed back when it ends or, at its timeout on the given clock, as a time-out.

#include "platform/net/web_delivery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/fault_server.h"
#include "platform/net/web_client.h"
#include "poll_helpers.h"

namespace lt {
namespace {

using namespace std::chrono_literals;
using test::Outcome;
using test::Record;

WebRequest Request(std::string url, std::chrono::milliseconds timeout) {
    WebRequest request;
    request.url = std::move(url);
    request.timeout = timeout;
    return request;
}

class SimulatedDelivery : public testing::Test {
protected:
    double clock = 10;
    ScopedWebDeliveryTiming timing{{[this] { return clock; }, 0.5}};
    test::FaultServer server;
    WebClient client;
};

TEST_F(SimulatedDelivery, AFinishedRequestWaitsForItsTime) {
    Outcome outcome;
    client.Get(Request(server.Url("/echo/hello"), 10s), Record(outcome));
    ASSERT_TRUE(test::PollUntil(client, [&] { return !server.Received().empty(); }));
    for (int i = 0; i < 20; ++i) {  // long enough for the answer to have arrived
        client.Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(outcome.calls, 0);
    clock = 10.49;
    client.Poll();
    EXPECT_EQ(outcome.calls, 0);
    clock = 10.5;
    client.Poll();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response.body, "hello");
}

// A server that never answers costs the simulated clock its timeout, and no real time: the
// request stays open past its due time and ends as a time-out at start + timeout.
TEST_F(SimulatedDelivery, ARequestNoOneAnswersTimesOutOnTheSimulatedClock) {
    Outcome outcome;
    client.Get(Request(server.Url("/silent"), 3s), Record(outcome));
    ASSERT_TRUE(test::WaitUntil([&] {
        client.Poll();
        return server.OpenConnections() == 1;
    }));
    for (double at : {10.5, 11.0, 12.99}) {
        clock = at;
        client.Poll();
        EXPECT_EQ(outcome.calls, 0) << "at " << at;
    }
    EXPECT_EQ(client.OpenCount(), 1);
    clock = 13;
    client.Poll();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.response.timedOut);
    EXPECT_EQ(outcome.response.error.substr(outcome.response.error.rfind(": ") + 2), "Timeout was reached");
    EXPECT_EQ(client.OpenCount(), 0);
    EXPECT_TRUE(test::WaitUntil([&] { return server.HangUps() == 1; }));  // the connection was closed
}

TEST_F(SimulatedDelivery, AnAnswerEndingAfterItsTimeIsHandedBackOnceItEnds) {
    server.Script("/drip", test::FaultAnswer{test::FaultKind::Slow, 200, "slowly", 20});
    Outcome outcome;
    client.Get(Request(server.Url("/drip"), 10s), Record(outcome));
    clock = 10.5;
    client.Poll();  // due, and the answer is still dripping in
    EXPECT_EQ(outcome.calls, 0);
    ASSERT_TRUE(test::PollUntil(client, [&] { return outcome.calls == 1; }));
    EXPECT_FALSE(outcome.response.timedOut);
    EXPECT_EQ(outcome.response.body, "slowly");
}

TEST_F(SimulatedDelivery, AFailureSaysWhatFailedWithoutMeasuredTimes) {
    test::RefusedPort closed;
    Outcome outcome;
    client.Get(Request(closed.Url("/"), 10s), Record(outcome));
    clock = 11;
    ASSERT_TRUE(test::PollUntil(client, [&] { return outcome.calls == 1; }));
    // Not curl's "Failed to connect to 127.0.0.1 port N after 3 ms", which differs run to run.
    const std::string& error = outcome.response.error;
    EXPECT_EQ(error.substr(error.rfind(": ") + 2), "Couldn't connect to server") << error;
}

TEST(WebDelivery, RealDeliveryIsBackWhenTheScopeEnds) {
    { ScopedWebDeliveryTiming timing({[] { return 0.0; }, 1}); }
    EXPECT_FALSE(CurrentWebDeliveryTiming().now);
    test::FaultServer server;
    WebClient client;
    Outcome outcome;
    client.Get(Request(server.Url("/echo/now"), 10s), Record(outcome));
    EXPECT_TRUE(test::PollUntil(client, [&] { return outcome.calls == 1; }));
}

}  // namespace
}  // namespace lt
