#include "platform/net/reachability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/log_capture.h"

namespace lt {
namespace {

NetworkInterface Interface(bool up, bool running, bool loopback, bool hasAddress) {
    return {loopback ? "lo" : "eth0", up, running, loopback, hasAddress};
}

TEST(Reachability, NeedsAnAttachedInterfaceWithAnAddress) {
    const NetworkInterface lo = Interface(true, true, true, true);
    const NetworkInterface good = Interface(true, true, false, true);
    struct Case {
        const char* name;
        std::vector<NetworkInterface> interfaces;
        Reachability expected;
    };
    for (const Case& c : {
             Case{"none", {}, Reachability::NotReachable},
             Case{"loopback only", {lo}, Reachability::NotReachable},
             Case{"attached", {lo, good}, Reachability::Reachable},
             Case{"down", {Interface(false, true, false, true)}, Reachability::NotReachable},
             Case{"no carrier", {Interface(true, false, false, true)}, Reachability::NotReachable},
             Case{"no address", {Interface(true, true, false, false)}, Reachability::NotReachable},
         })
        EXPECT_EQ(ReachabilityOf(c.interfaces), c.expected) << c.name;
}

/// Sets LIFETRAIL_REACHABILITY for one test (empty: unset) and puts the old value back.
class ReachabilityEnvironment {
public:
    explicit ReachabilityEnvironment(const char* value) {
        if (const char* old = std::getenv(kName)) _old = old;
        if (*value) setenv(kName, value, 1);
        else unsetenv(kName);
    }
    ~ReachabilityEnvironment() {
        if (_old) setenv(kName, _old->c_str(), 1);
        else unsetenv(kName);
    }

private:
    static constexpr const char* kName = "LIFETRAIL_REACHABILITY";
    std::optional<std::string> _old;
};

TEST(Reachability, OverrideWinsThenTheEnvironmentThenTheMachine) {
    const Reachability machine = ReachabilityOf(ListNetworkInterfaces());
    test::LogCapture log;
    {
        ReachabilityEnvironment unset("");
        EXPECT_EQ(CurrentReachability("reachable"), Reachability::Reachable);
        EXPECT_EQ(CurrentReachability("not-reachable"), Reachability::NotReachable);
        EXPECT_EQ(CurrentReachability(""), machine);
    }
    {
        ReachabilityEnvironment reachable("reachable");
        EXPECT_EQ(CurrentReachability(""), Reachability::Reachable);
        EXPECT_EQ(CurrentReachability("not-reachable"), Reachability::NotReachable);
    }
    {
        ReachabilityEnvironment notReachable("not-reachable");
        EXPECT_EQ(CurrentReachability(""), Reachability::NotReachable);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(Reachability, UnknownValuesAreReportedAndPassOver) {
    const Reachability machine = ReachabilityOf(ListNetworkInterfaces());
    test::LogCapture log;
    {
        ReachabilityEnvironment unset("");
        EXPECT_EQ(CurrentReachability("Reachable!"), machine);
    }
    {
        ReachabilityEnvironment bad("yes");
        EXPECT_EQ(CurrentReachability(""), machine);
    }
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("net: reachability override 'Reachable!'"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("net: reachability LIFETRAIL_REACHABILITY 'yes'"), std::string::npos);
}

TEST(Reachability, MachineListSeesTheLoopbackAddress) {
    // The tests' own server listens on 127.0.0.1, so a loopback interface with an address exists.
    auto interfaces = ListNetworkInterfaces();
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(),
                            [](const NetworkInterface& i) { return i.loopback && i.up && i.hasAddress; }));
}

}  // namespace
}  // namespace lt
