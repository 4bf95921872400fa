#pragma once
// Reachability: whether the network is worth trying.
//
// The rule: an override setting decides when it is given ("reachable" or "not-reachable"), then
// the environment variable LIFETRAIL_REACHABILITY with the same values (a machine whose only
// network is loopback, such as a test box, still plays against local servers); otherwise the
// machine is Reachable when any interface is up, running, not loopback and has an IPv4 or IPv6
// address. This says a network is attached, not that a given server answers.

#include <string>
#include <string_view>
#include <vector>

namespace lt {

enum class Reachability { NotReachable, Reachable };

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

/// The machine's interfaces, one entry per name.
std::vector<NetworkInterface> ListNetworkInterfaces();
/// The rule above applied to a list of interfaces.
Reachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);
/// The override when given, else the environment's, else the machine's state. An unknown value is
/// logged as an error and the next source is used.
Reachability CurrentReachability(std::string_view overrideSetting = {});

}  // namespace lt
