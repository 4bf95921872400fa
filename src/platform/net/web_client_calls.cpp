// GET and POST over the one Start of whichever client is built (curl natively, fetch in the browser).
#include "platform/net/web_client.h"

namespace lt {

WebRequestId WebClient::Get(const WebRequest& request, WebCallback onDone) {
    return Start(request, nullptr, std::move(onDone));
}

WebRequestId WebClient::Post(const WebRequest& request, WebUpload upload, WebCallback onDone) {
    return Start(request, &upload, std::move(onDone));
}

}  // namespace lt
