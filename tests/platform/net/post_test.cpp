// POST: the body and its type reach the server, and the answer comes back like a GET's.
#include <gtest/gtest.h>

#include "platform/net/web_client.h"
#include "poll_helpers.h"
#include "support/fault_server.h"

namespace lt {
namespace {

TEST(WebClientPost, SendsBodyAndTypeAndDeliversTheAnswer) {
    test::FaultServer server;
    server.Script("/collect", {test::FaultKind::Whole, 201, "stored"});
    WebClient client;
    test::Outcome outcome;
    WebRequest request;
    request.url = server.Url("/collect");
    const std::string body(5000, 'x');  // past curl's 100-continue threshold
    client.Post(request, {"application/json", body}, test::Record(outcome));
    ASSERT_TRUE(test::PollUntil(client, [&] { return outcome.calls > 0; }));

    EXPECT_TRUE(outcome.response.Succeeded()) << outcome.response.error;
    EXPECT_EQ(outcome.response.status, 201);
    EXPECT_EQ(outcome.response.body, "stored");
    ASSERT_EQ(server.Received().size(), 1u);
    const test::FaultRequest sent = server.Received()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/collect");
    EXPECT_EQ(sent.Header("content-type"), "application/json");
    EXPECT_EQ(sent.body, body);
}

TEST(WebClientPost, RedirectIsDeliveredNotFollowed) {
    test::FaultServer server;
    server.Script("/moved", {test::FaultKind::Whole, 302, ""});
    WebClient client;
    test::Outcome outcome;
    WebRequest request;
    request.url = server.Url("/moved");
    client.Post(request, {"text/plain", "a"}, test::Record(outcome));
    ASSERT_TRUE(test::PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.response.status, 302);
    EXPECT_FALSE(outcome.response.Succeeded());
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST(WebClientPost, FileUrlIsRefusedEvenWithAFileRoot) {
    WebClient client;
    test::Outcome outcome;
    WebRequest request;
    request.url = "file:///tmp/x";
    request.fileRoot = "/tmp";
    client.Post(request, {"text/plain", "a"}, test::Record(outcome));
    ASSERT_TRUE(test::PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_FALSE(outcome.response.Succeeded());
    EXPECT_EQ(outcome.response.error.rfind("net: refused URL", 0), 0u) << outcome.response.error;
}

}  // namespace
}  // namespace lt
