// The page sees no interfaces, only the browser's word on whether it is online: one interface
// that is up and addressed while navigator.onLine holds.
#include <emscripten/emscripten.h>

#include "platform/net/reachability.h"

namespace lt {

std::vector<NetworkInterface> ListNetworkInterfaces() {
    const bool online = EM_ASM_INT(return navigator.onLine ? 1 : 0;) != 0;
    return {{"browser", online, online, false, online}};
}

}  // namespace lt
