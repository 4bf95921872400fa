/*
 * Lists the machine's network interfaces by folding the entries of getifaddrs into one record per
 * name.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/net/reachability.h"

namespace lt {

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    ifaddrs* list = nullptr;
    // A failure gives an empty list, which ReachabilityOf reads as NotReachable.
    if (getifaddrs(&list) != 0) {
        LogError("net: getifaddrs failed; no network interfaces known");
        return interfaces;
    }
    // getifaddrs gives one entry per address (and one per link), so entries are merged by name.
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        auto same = [entry](const NetworkInterface& i) { return i.name == entry->ifa_name; };
        auto found = std::find_if(interfaces.begin(), interfaces.end(), same);
        if (found == interfaces.end()) {
            interfaces.push_back({entry->ifa_name});
            // push_back may move the storage, so the iterator is taken again.
            found = interfaces.end() - 1;
        }
        // The flags describe the interface, so later entries may overwrite them; hasAddress is
        // gathered across entries, because a link entry carries no IP address.
        found->up = entry->ifa_flags & IFF_UP;
        found->running = entry->ifa_flags & IFF_RUNNING;
        found->loopback = entry->ifa_flags & IFF_LOOPBACK;
        // ifa_addr may be null.
        int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found->hasAddress = found->hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return interfaces;
}

}  // namespace lt
