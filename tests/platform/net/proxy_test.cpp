// A proxy is used only when the client is configured with one, never from the environment.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/fault_server.h"
#include "platform/net/web_client.h"
#include "poll_helpers.h"

namespace lt {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

std::string Fetch(WebClient& client, const std::string& url) {
    test::Outcome outcome;
    WebRequest request;
    request.url = url;
    client.Get(request, test::Record(outcome));
    EXPECT_TRUE(test::PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.response.Succeeded()) << outcome.response.error;
    return outcome.response.body;
}

TEST(WebClientProxy, EnvironmentProxyIsIgnored) {
    test::FaultServer origin, proxy;
    ScopedEnv http("http_proxy", proxy.Url(""));
    ScopedEnv all("ALL_PROXY", proxy.Url(""));
    WebClient client;
    EXPECT_EQ(Fetch(client, origin.Url("/echo/direct")), "direct");
    EXPECT_EQ(origin.Received().size(), 1u);
    EXPECT_TRUE(proxy.Received().empty());
}

TEST(WebClientProxy, ConfiguredProxyCarriesTheRequest) {
    test::FaultServer origin, proxy;
    WebClientOptions options;
    options.proxy = proxy.Url("");
    WebClient client(options);
    EXPECT_EQ(Fetch(client, origin.Url("/echo/proxied")), "proxied");
    ASSERT_EQ(proxy.Received().size(), 1u);
    EXPECT_EQ(proxy.Received()[0].target, origin.Url("/echo/proxied"));
    EXPECT_TRUE(origin.Received().empty());
}

}  // namespace
}  // namespace lt
