#include "platform/net/web_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/fault_server.h"
#include "poll_helpers.h"

namespace lt {
namespace {

using namespace std::chrono_literals;
using test::FaultServer;
using test::Outcome;
using test::PollUntil;
using test::Record;
using test::WaitUntil;

WebRequest Request(std::string url, std::chrono::milliseconds timeout = 10s, std::size_t maxBody = 64 * 1024) {
    WebRequest request;
    request.url = std::move(url);
    request.timeout = timeout;
    request.maxBodyBytes = maxBody;
    return request;
}

// ---- One request, one server behaviour -----------------------------------------------------

struct ServerCase {
    const char* name;
    std::string path;
    std::chrono::milliseconds timeout;
    long status;
    std::string body;
    bool failed;
    bool timedOut;
    bool tooLarge;
};
// A failing case names itself, not its bytes.
void PrintTo(const ServerCase& c, std::ostream* out) { *out << c.name; }

class WebClientServerCase : public ::testing::TestWithParam<ServerCase> {
protected:
    static void SetUpTestSuite() { server = new FaultServer(); }
    static void TearDownTestSuite() { delete server; }
    static FaultServer* server;
};
FaultServer* WebClientServerCase::server = nullptr;

TEST_P(WebClientServerCase, DeliversTheOutcomeOnce) {
    const ServerCase& c = GetParam();
    WebClient client;
    Outcome outcome;
    client.Get(Request(server->Url(c.path), c.timeout), Record(outcome));
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    for (int i = 0; i < 5; ++i) client.Poll();

    const WebResponse& r = outcome.response;
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(!r.error.empty(), c.failed) << r.error;
    EXPECT_EQ(r.timedOut, c.timedOut) << r.error;
    EXPECT_EQ(r.bodyTooLarge, c.tooLarge) << r.error;

    if (c.failed) {
        EXPECT_EQ(r.error.rfind("net: GET http://127.0.0.1:", 0), 0u) << r.error;
    }
    EXPECT_EQ(client.OpenCount(), 0);
}

const std::string kAtLimit(64 * 1024, 'b');
const std::string kChunkedAtLimit(64 * 1024, 'c');

INSTANTIATE_TEST_SUITE_P(
    Net, WebClientServerCase,
    ::testing::Values(
        ServerCase{"ok", "/echo/hello", 10s, 200, "hello", false, false, false},
        ServerCase{"not_found_is_a_completed_transfer", "/missing", 10s, 404, "no such page", false, false, false},
        ServerCase{"slow_body_times_out", "/slow", 300ms, 200, "", true, true, false},
        ServerCase{"silent_server_times_out", "/silent", 300ms, 0, "", true, true, false},
        ServerCase{"truncated_body_fails", "/truncated", 10s, 200, "", true, false, false},
        ServerCase{"status_without_number_fails", "/bad-status", 10s, 0, "", true, false, false},
        ServerCase{"reply_that_is_not_http_fails", "/not-http", 10s, 0, "", true, false, false},
        ServerCase{"sized_body_at_limit", "/bytes/65536", 10s, 200, kAtLimit, false, false, false},
        ServerCase{"sized_body_over_limit", "/bytes/65537", 10s, 200, "", true, false, true},
        ServerCase{"chunked_body_at_limit", "/chunked/65536", 10s, 200, kChunkedAtLimit, false, false, false},
        ServerCase{"chunked_body_over_limit", "/chunked/65537", 10s, 200, "", true, false, true},
        ServerCase{"redirects_within_limit", "/redirect/5", 10s, 200, "arrived", false, false, false},
        ServerCase{"redirects_over_limit", "/redirect/6", 10s, 302, "", true, false, false},
        ServerCase{"redirect_to_file_refused", "/redirect-to-file", 10s, 302, "", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebClient, ConnectionRefusedFailsWithoutTimingOut) {
    test::RefusedPort closed;
    WebClient client;
    Outcome outcome;
    client.Get(Request(closed.Url("/echo/x")), Record(outcome));
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_FALSE(outcome.response.error.empty());
    EXPECT_FALSE(outcome.response.timedOut);
    EXPECT_EQ(outcome.response.status, 0);
}

TEST(WebClient, RedirectLimitComesFromTheOptions) {
    FaultServer server;
    struct Case {
        int maxRedirects;
        const char* path;
        bool succeeds;
    };
    for (const Case& c : {Case{0, "/redirect/0", true}, Case{0, "/redirect/1", false}, Case{-1, "/redirect/1", false},
                          Case{8, "/redirect/8", true}}) {
        WebClientOptions options;
        options.maxRedirects = c.maxRedirects;
        WebClient client(options);
        Outcome outcome;
        client.Get(Request(server.Url(c.path)), Record(outcome));
        ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
        EXPECT_EQ(outcome.response.Succeeded(), c.succeeds) << c.maxRedirects << " " << c.path;
    }
}

// ---- Refused before curl sees the request --------------------------------------------------

class WebClientRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(WebClientRefuses, OnTheNextPollNeverInsideGet) {
    WebClient client;
    Outcome outcome;
    client.Get(Request(GetParam()), Record(outcome));
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(client.OpenCount(), 1);
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response.error.rfind("net: refused URL '", 0), 0u) << outcome.response.error;
    EXPECT_FALSE(outcome.response.Succeeded());
    EXPECT_EQ(client.OpenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Net, WebClientRefuses,
                         ::testing::Values("ftp://127.0.0.1/file", "gopher://127.0.0.1/", "dict://127.0.0.1/x",
                                           "javascript:alert(1)", "not a url", "", "//127.0.0.1/no-scheme",
                                           "file:///etc/hostname"));

TEST(WebClient, RefusesANonPositiveTimeout) {
    WebClient client;
    Outcome outcome;
    client.Get(Request("http://127.0.0.1:1/", 0ms), Record(outcome));
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_NE(outcome.response.error.find("timeout must be positive"), std::string::npos);
}

// ---- Several requests, cancelling, destroying ----------------------------------------------

TEST(WebClient, RequestsCompleteIndependentlyOfAStalledOne) {
    FaultServer server;
    WebClient client;
    Outcome stalled, a, b, missing, large;
    WebRequestId stalledId = client.Get(Request(server.Url("/silent"), 60s), Record(stalled));
    client.Get(Request(server.Url("/echo/first")), Record(a));
    client.Get(Request(server.Url("/echo/second")), Record(b));
    client.Get(Request(server.Url("/missing")), Record(missing));
    client.Get(Request(server.Url("/bytes/100000")), Record(large));

    ASSERT_TRUE(PollUntil(client, [&] { return a.calls && b.calls && missing.calls && large.calls; }));
    EXPECT_EQ(a.response.body, "first");
    EXPECT_EQ(b.response.body, "second");
    EXPECT_EQ(missing.response.status, 404);
    EXPECT_TRUE(large.response.bodyTooLarge);
    EXPECT_EQ(stalled.calls, 0);
    EXPECT_EQ(client.OpenCount(), 1);
    EXPECT_TRUE(client.Cancel(stalledId));
}

TEST(WebClient, CancelClosesTheConnectionAndNeverCallsBack) {
    FaultServer server;
    WebClient client;
    Outcome outcome;
    WebRequestId id = client.Get(Request(server.Url("/silent"), 60s), Record(outcome));
    ASSERT_TRUE(PollUntil(client, [&] { return server.Received().size() == 1; }));

    EXPECT_TRUE(client.Cancel(id));
    EXPECT_FALSE(client.Cancel(id));
    EXPECT_FALSE(client.Cancel(id + 100));
    EXPECT_EQ(client.OpenCount(), 0);
    EXPECT_TRUE(WaitUntil([&] { return server.HangUps() == 1; }));
    for (int i = 0; i < 10; ++i) client.Poll();
    EXPECT_EQ(outcome.calls, 0);
}

TEST(WebClient, CancelledRefusalIsNotDelivered) {
    WebClient client;
    Outcome outcome;
    WebRequestId id = client.Get(Request("ftp://127.0.0.1/"), Record(outcome));
    EXPECT_TRUE(client.Cancel(id));
    client.Poll();
    EXPECT_EQ(outcome.calls, 0);
}

TEST(WebClient, CallbackMayCancelAnotherRequestEndingInTheSamePoll) {
    WebClient client;
    Outcome second;
    WebRequestId secondId = 0;
    int firstCalls = 0;
    client.Get(Request("ftp://127.0.0.1/a"), [&](const WebResponse&) {
        ++firstCalls;
        EXPECT_TRUE(client.Cancel(secondId));
    });
    secondId = client.Get(Request("ftp://127.0.0.1/b"), Record(second));
    client.Poll();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(client.OpenCount(), 0);
}

TEST(WebClient, RequestStartedInACallbackIsDeliveredByALaterPoll) {
    FaultServer server;
    WebClient client;
    Outcome refused, chained;
    client.Get(Request("ftp://127.0.0.1/a"), [&](const WebResponse& r) {
        Record(refused)(r);
        client.Get(Request("ftp://127.0.0.1/b"), Record(refused));
        client.Get(Request(server.Url("/echo/chained")), Record(chained));
    });
    client.Poll();
    EXPECT_EQ(refused.calls, 1);
    client.Poll();
    EXPECT_EQ(refused.calls, 2);
    ASSERT_TRUE(PollUntil(client, [&] { return chained.calls > 0; }));
    EXPECT_EQ(chained.response.body, "chained");
}

TEST(WebClient, DestroyingTheClientCancelsEverythingSilently) {
    FaultServer server;
    Outcome silent, slow, refused;
    auto client = std::make_unique<WebClient>();
    client->Get(Request(server.Url("/silent"), 60s), Record(silent));
    client->Get(Request(server.Url("/slow"), 60s), Record(slow));
    ASSERT_TRUE(PollUntil(*client, [&] { return server.Received().size() == 2; }));
    client->Get(Request("ftp://127.0.0.1/"), Record(refused));

    client.reset();
    EXPECT_TRUE(WaitUntil([&] { return server.HangUps() == 2; }));
    EXPECT_EQ(silent.calls + slow.calls + refused.calls, 0);
}

}  // namespace
}  // namespace lt
