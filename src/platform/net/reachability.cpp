/*
 * Decides reachability from the first source that gives a usable answer: the caller's setting, the
 * environment, then the interface list.
 */
#include "platform/net/reachability.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/log.h"

namespace lt {

// One interface must meet all four conditions: loopback with an address plus a running link
// without one is still NotReachable, as is an empty list.
Reachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces) {
    bool any = std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
        return i.up && i.running && !i.loopback && i.hasAddress;
    });
    return any ? Reachability::Reachable : Reachability::NotReachable;
}

namespace {

// An empty value means not given and passes silently.
std::optional<Reachability> ParseOverride(std::string_view value, std::string_view source) {
    if (value == "reachable") return Reachability::Reachable;
    if (value == "not-reachable") return Reachability::NotReachable;
    if (!value.empty())
        LogError("net: reachability " + std::string(source) + " '" + std::string(value) +
                 "' is neither 'reachable' nor 'not-reachable'; ignored");
    return std::nullopt;
}

}  // namespace

Reachability CurrentReachability(std::string_view overrideSetting) {
    if (auto given = ParseOverride(overrideSetting, "override")) return *given;
    const char* environment = std::getenv("LIFETRAIL_REACHABILITY");
    // getenv returns null for an unset variable, and a string_view must not be built from null.
    if (auto given = ParseOverride(environment ? environment : "", "LIFETRAIL_REACHABILITY")) return *given;
    return ReachabilityOf(ListNetworkInterfaces());
}

}  // namespace lt
