#include "platform/net/reachability.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(Reachability, OverrideWinsAndAnUnknownOneIsReported) {
    const Reachability machine = ReachabilityOf(ListNetworkInterfaces());
    test::LogCapture log;
    EXPECT_EQ(CurrentReachability("reachable"), Reachability::Reachable);
    EXPECT_EQ(CurrentReachability("not-reachable"), Reachability::NotReachable);
    EXPECT_EQ(CurrentReachability(""), machine);
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(CurrentReachability("Reachable!"), machine);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("net: reachability override 'Reachable!'"), std::string::npos);
}

TEST(Reachability, MachineListSeesTheLoopbackAddress) {
    // The tests' own server listens on 127.0.0.1, so a loopback interface with an address exists.
    auto interfaces = ListNetworkInterfaces();
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(),
                            [](const NetworkInterface& i) { return i.loopback && i.up && i.hasAddress; }));
}

}  // namespace
}  // namespace lt
